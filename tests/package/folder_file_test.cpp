// Files of the application folder opened as a hostile disk might offer them.
#include "package/folder_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

// Opens in the background, so that an open that blocks fails the test
// instead of hanging it: after a while a writer comes and lets it go.
std::variant<FolderFile, std::string> openWithin(const fs::path& folder, const fs::path& file, bool* blocked) {
  // The references captured stay good, because get() below waits for the thread before the
  // function returns.
  auto opening = std::async(std::launch::async, [&] { return openInFolder(folder, file); });
  *blocked = opening.wait_for(std::chrono::seconds(3)) != std::future_status::ready;
  // Opening a pipe for writing releases a reader that waits in open. With O_NONBLOCK the call
  // fails at once if no reader is there, so this side cannot hang in its turn.
  if (*blocked) ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
  return opening.get();
}

TEST(FolderFileTest, OnlyARegularFileWhoseRealPathLiesInsideTheFolderOpens) {
  TempApp app, elsewhere;
  app.writeText("a/plain.txt", "inside");
  elsewhere.writeText("secret.txt", "outside");
  elsewhere.writeText("sub/secret.txt", "outside");
  const fs::path d = app.dir();
  fs::create_symlink(d / "a/plain.txt", d / "a/link_in.txt");
  fs::create_symlink("../a/plain.txt", d / "a/relative_link_in.txt");
  fs::create_symlink(elsewhere.dir() / "secret.txt", d / "a/link_out.txt");
  fs::create_symlink("/etc/passwd", d / "a/passwd.txt");
  fs::create_directory_symlink(elsewhere.dir() / "sub", d / "a/linked");
  fs::create_symlink("/dev/zero", d / "a/device.txt");
  // No writer ever opens this pipe, so an ordinary open for reading would wait on it.
  ASSERT_EQ(::mkfifo((d / "a/pipe.txt").c_str(), 0600), 0);
  fs::create_directories(d / "a/folder.txt");

  struct Case {
    const char* what;
    fs::path file;
    // Null means that the file must open; otherwise this is the whole text of the refusal.
    const char* refused;   // why, when it does not open
  };
  // Where a file lies counts before what it is: the link to a device is refused as outside, not as
  // irregular. The folder itself counts as inside and is refused for its kind.
  for (const Case& c : {
           Case{"a plain file", d / "a/plain.txt", nullptr},
           Case{"a link to a file inside", d / "a/link_in.txt", nullptr},
           Case{"a relative link inside", d / "a/relative_link_in.txt", nullptr},
           Case{"a link to a file outside", d / "a/link_out.txt", kOutsideFolder},
           Case{"a link to a system file", d / "a/passwd.txt", kOutsideFolder},
           Case{"a file in a linked folder outside", d / "a/linked/secret.txt", kOutsideFolder},
           Case{"a link to a device", d / "a/device.txt", kOutsideFolder},
           Case{"a pipe", d / "a/pipe.txt", kNotRegular},
           Case{"a folder", d / "a/folder.txt", kNotRegular},
           Case{"the folder itself", d, kNotRegular},
           Case{"a missing file", d / "a/missing.txt", "No such file or directory"},
       }) {
    SCOPED_TRACE(c.what);
    bool blocked = false;
    auto opened = openWithin(d, c.file, &blocked);
    EXPECT_FALSE(blocked) << "opening waited for a writer";
    if (!c.refused) {
      // The text after << is evaluated only on failure, when the variant does hold a string; on
      // success std::get would throw.
      ASSERT_TRUE(std::holds_alternative<FolderFile>(opened)) << std::get<std::string>(opened);
      char buf[16] = {};
      // "inside" has six bytes, and the zeroed buffer of 16 leaves the end mark that the string
      // comparison needs.
      EXPECT_EQ(::read(std::get<FolderFile>(opened).fd(), buf, sizeof buf), 6);
      EXPECT_STREQ(buf, "inside");
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(opened));
      EXPECT_EQ(std::get<std::string>(opened), c.refused);
    }
  }
}

TEST(FolderFileTest, AFolderGivenByARelativeOrLinkedPathHoldsItsFiles) {
  TempApp app, elsewhere;
  app.writeText("plain.txt", "inside");
  // Folder and file are both named through the link, so both have to be resolved before they are
  // compared.
  fs::create_directory_symlink(app.dir(), elsewhere.dir() / "app");
  // The folder itself may be reached through a link, as an installed one may be.
  EXPECT_TRUE(std::holds_alternative<FolderFile>(openInFolder(elsewhere.dir() / "app", elsewhere.dir() / "app/plain.txt")));
  // The working folder belongs to the whole process and is put back for the tests that follow. The
  // check in between is an EXPECT, so that a failure still reaches the line that restores it.
  const fs::path was = fs::current_path();
  fs::current_path(app.dir());
  EXPECT_TRUE(std::holds_alternative<FolderFile>(openInFolder(".", "plain.txt")));
  fs::current_path(was);
}

}  // namespace
}  // namespace pelmora::test
