// Output directories beside the run's own, made with the standard library alone.

#include <filesystem>
#include <system_error>

#include "records/errors.hpp"
#include "records/records.hpp"

namespace cpw {

void make_directory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path))
        throw RunError("the directory \"" + path + "\" cannot be made" +
                       (ec ? ": " + ec.message() : std::string()));
}

}  // namespace cpw
