// The overview pop-up menus (popITIRAN, popITIRANK, popITIRANN): their states
// as they open and their items, wired to the piece commands of the engine.
#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/edits/koma/pop_koma.h"
#include "mainwin/mdi2018.h"

namespace hm {

void mdi2018::connectPopCommands() {
  menu("popITIRAN").Click = [this] {
    // Switched on unconditionally at each opening, while pop1Kinsei is tested afresh each time.
    menu("pop1Kanren").setEnabled(true);
    menu("pop1Kinsei").setEnabled(fPopKinseiEnabled());
  };
  menu("popITIRANK").Click = [this] {
    // Asked once per opening and shared by the five items below, so they cannot disagree;
    // pop1KinseiK has a test of its own and may differ from them.
    const bool items = fPopKanrenItemsEnabled();
    for (const char* n : {"pop1HuriK", "pop1idoK", "pop1HazusiK", "pop1TuKakuK", "pop1JyugyouK"})
      menu(n).setEnabled(items);
    menu("pop1KinseiK").setEnabled(fPopKanrenKinseiEnabled());
  };
  menu("popITIRANN").Click = [this] {
    const bool any = fPopNokoriEnabled();
    for (const char* n : {"pop2Kanren", "pop2koma", "pop2Jyugyou", "pop2komaDel"}) menu(n).setEnabled(any);
  };

  // The related-information grid's twins run the same commands.
  const auto huri = [] { sPopTeian(1); };
  const auto ido = [] { sPopTeian(2); };
  // The element type is std::function so that plain functions and lambdas fit in one table. Click
  // receives a copy, so the commands outlive the temporary list. Twins stand in separate rows: a
  // new command for pop1Hazusi, say, has to be given to pop1HazusiK as well, or the two menus
  // drift apart.
  for (const auto& [name, command] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"pop1Kanren", sPopKanren},
           {"pop2Kanren", sPopKanren},
           {"pop1Huri", huri},
           {"pop1HuriK", huri},
           {"pop1ido", ido},
           {"pop1idoK", ido},
           {"pop2koma", [] { sPopTeian(5); }},
           {"pop1Hazusi", sPopHazusi},
           {"pop1HazusiK", sPopHazusi},
           {"pop1Kinsei", sPopKinsei},
           {"pop1KinseiK", sPopKinsei},
           {"pop1TuKaku", sPopKakutei},
           {"pop1TuKakuK", sPopKakutei},
           {"pop1Jyugyou", sPopJyugyo},
           {"pop1JyugyouK", sPopJyugyo},
           {"pop2Jyugyou", sPopJyugyo},
           {"pop1Jisyu", sPopJisyu},
           {"pop1Kakikae", sPopKakikae},
           {"pop2komaDel", sPopKomaDel}})
    menu(name).Click = command;
}

}  // namespace hm
