// Opening a file of the application folder as a hostile disk might offer it:
// a link that leads out of the folder, a pipe or a device where a file should
// be. Only a regular file whose real path lies inside the folder's real path
// is opened, and opening never blocks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pelmora {

// An open file descriptor, closed with this.
class FolderFile {
 public:
  explicit FolderFile(int fd) : fd_(fd) {}
  ~FolderFile();
  FolderFile(FolderFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FolderFile& operator=(FolderFile&& other) noexcept;
  FolderFile(const FolderFile&) = delete;
  FolderFile& operator=(const FolderFile&) = delete;
  int fd() const { return fd_; }
  // All of it, from where it was opened, or (in `why`) what went wrong:
  // larger than `maxBytes`, or a read that failed.
  std::optional<std::string> readAll(size_t maxBytes, std::string* why) const;

 private:
  int fd_;
};

// `file` opened for reading, or why not: kOutsideFolder for a path whose
// real path lies outside `folder`'s, kNotRegular for a pipe, a device or a
// folder, or what the system said.
std::variant<FolderFile, std::string> openInFolder(const std::filesystem::path& folder,
                                                   const std::filesystem::path& file);

inline constexpr const char* kOutsideFolder = "not a file inside the application folder";
inline constexpr const char* kNotRegular = "not a regular file";

}  // namespace pelmora
