#pragma once
// A temporary data folder for io tests: the engine's data folder and the
// preferences store point at it for one test and are reset afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/support/TestSupport.h"

namespace io_test {

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dir_.path());
        engine::PlayerPrefs::ResetForTests();
        engine::File::SetFailBeforeRenameForTests(false);
    }
    void TearDown() override {
        engine::File::SetFailBeforeRenameForTests(false);
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetDataDir("");
    }
    std::string Path(const std::string& name) const { return dir_.File(name); }

    testing_support::TempDir dir_;
};

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace io_test
