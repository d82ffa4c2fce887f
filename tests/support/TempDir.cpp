/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "support/TempDir.hpp"

#include <cstdlib>
#include <stdexcept>

namespace sftest {

TempDir::TempDir() {
    // mkdtemp fills in the X's inside this buffer, so path is copied from it afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "skyfang-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace sftest
