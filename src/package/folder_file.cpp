/*
 * Resolves a folder and a file to their real paths, opens the file only if it lies inside, and
 * then checks the type of what was opened. The descriptor belongs to a FolderFile, whose
 * destructor closes it, and readAll() reads it to the end in blocks.
 */
#include "package/folder_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pelmora {

FolderFile::~FolderFile() {
  if (fd_ >= 0) ::close(fd_);
}

FolderFile& FolderFile::operator=(FolderFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    // -1 marks the source as empty, so its destructor does not close the same descriptor again.
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::optional<std::string> FolderFile::readAll(size_t maxBytes, std::string* why) const {
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(fd_, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *why = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) return text;
    // Tested before the append, so the text never outgrows maxBytes; a file of exactly that size
    // still passes.
    if (text.size() + size_t(got) > maxBytes) {
      *why = "larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    text.append(block, static_cast<size_t>(got));
  }
}

namespace {

// Compares whole path components: /app/data2 is not within /app/data, though its text begins the
// same.
bool within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto o = outer.begin(), i = inner.begin();
  for (; o != outer.end(); ++o, ++i)
    if (i == inner.end() || *i != *o) return false;
  return true;
}

}  // namespace

std::variant<FolderFile, std::string> openInFolder(const std::filesystem::path& folder,
                                                   const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::canonical(folder, ec);
  if (ec) return ec.message();
  const std::filesystem::path real = std::filesystem::canonical(file, ec);
  if (ec) return ec.message();
  if (!within(real, root)) return std::string(kOutsideFolder);
  // The real path has no links left: one put there since is not followed.
  // Without O_NONBLOCK a pipe would hold the open until a writer came.
  const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string(errno == ELOOP ? kOutsideFolder : std::strerror(errno));
  // Owned from here on, so the error returns below close it as well.
  FolderFile opened(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::string(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return std::string(kNotRegular);
  return opened;
}

}  // namespace pelmora
