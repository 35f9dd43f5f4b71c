#pragma once
// Fixture for the timetable-file tests: the data fixture plus a fresh folder,
// the committed golden file (5 days x 6 periods, 3 classes, 2 rooms, 3
// subjects, 3 teachers, one lesson group, 3 lessons) and a clock that stands
// at the golden file's own save time, so that a file written back equals it
// byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/itte.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"

namespace hm {

class HmeTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    char tmpl[] = "/tmp/hm-hme-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    setClockOverride([] { return LocalDateTime{2024, 4, 1, 9, 30, 0}; }, [] { return 0.0; });
    // Backups of these tests go into the test's folder, never the current one.
    put("OPTION", "SAVEPATH", path("backup.hme"));
    sDataInit();
    sItteInit();
  }
  void TearDown() override {
    clearClockOverride();
    std::system(("chmod -R u+w '" + dir_ + "' 2>/dev/null; rm -rf '" + dir_ + "'").c_str());
    DataTest::TearDown();
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string goldenPath() { return std::string(HM_TEST_DATA) + "/golden.hme"; }
  static std::string bytesOf(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A new file each time: rewriting a file in place makes ext4 flush it to
  // the disk on close, which would slow the fuzz test down a hundredfold.
  void writeBytes(const std::string& p, const std::string& bytes) {
    ::unlink(p.c_str());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string dir_;
};

}  // namespace hm
