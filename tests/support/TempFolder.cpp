/*
 * Makes the folder with mkdtemp, which fills in the X's in place, and removes it through the
 * error_code overload, so a failed removal is ignored.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace test_support {

TempFolder::TempFolder(const std::string& label) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("pedalrush-" + label + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
