// Opening a file of the application folder as a hostile disk might offer it:
// a link that leads out of the folder, a pipe or a device where a file should
// be. Only a regular file whose real path lies inside the folder's real path
// is opened, and opening never blocks.
#pragma once

#include <filesystem>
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

 private:
  int fd_;
};

// `file` opened for reading, or why not. The reason for a path that leads out
// of `folder` or to anything but a regular file is kOutsideFolder.
std::variant<FolderFile, std::string> openInFolder(const std::filesystem::path& folder,
                                                   const std::filesystem::path& file);

inline constexpr const char* kOutsideFolder = "not a file inside the application folder";

}  // namespace pelmora
