#pragma once
// Fixture for the name-file tests: empty data with a five-day, six-period
// school week, a temporary folder for the files, and the current folder moved
// elsewhere so that a reader that leaves it changed is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/datainit.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {

class NamesTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    gData.Nissuu = 5;
    gData.Jigensuu = 6;
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) gData.SchoolGrid.at(d, p) = kSlotLesson;
    gData.SchoolGakuMark = "　中　　　　";
    const std::filesystem::path shm = "/dev/shm";
    dir = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
          ("hm_names_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "here");
    gData.AplPath = (dir / "apl").string() + "/";
    std::filesystem::create_directories(dir / "apl");
    oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir / "here");
  }
  void TearDown() override {
    EXPECT_EQ(std::filesystem::current_path(), dir / "here") << "current folder not restored";
    std::filesystem::current_path(oldCwd);
    std::filesystem::remove_all(dir);
    DataTest::TearDown();
  }
  // Writes the lines, each ended by CR LF, in code page 932.
  std::string file(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const std::string p = (dir / name).string();
    EXPECT_EQ(fWriteTextCp932(p, text), 0);
    return p;
  }
  // The lines of a written file.
  std::vector<std::string> lines(const std::string& path) {
    std::string text;
    EXPECT_EQ(fReadTextCp932(path, text), 0);
    std::vector<std::string> out;
    std::size_t s = 0, e;
    while ((e = text.find("\r\n", s)) != std::string::npos) {
      out.push_back(text.substr(s, e - s));
      s = e + 2;
    }
    EXPECT_EQ(s, text.size()) << "text after the last CR LF";
    return out;
  }
  std::string str(std::string_view v) { return Trim(v); }

  std::filesystem::path dir;
  std::filesystem::path oldCwd;
};

}  // namespace hm
