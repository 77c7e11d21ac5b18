#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calvane {

// For tests: a shortage that the system itself imposes on a child process, so that the code
// under test meets a refused open as it would on a loaded or full machine. Each runs AAction
// in a forked child and answers the text it returned (written back through a pipe), or a text
// saying how the child failed. The child ends with _exit: nothing of the parent's fixtures or
// exit handlers runs in it.

// In the child, APreparer runs first; then exactly ALibres more descriptors can be opened, the
// next open failing with EMFILE while renames and removals still work.
std::string ExecuterAvecDescripteursLibres(int ALibres, const std::function<void()>& APreparer,
                                           const std::function<std::string()>& AAction);

// What a full disk has no more of.
enum class TypeDisquePlein : uint8_t { Octets, OctetsEtInodes };

// ADossier (which must exist) is covered in the child, in a mount namespace of its own, by an
// empty memory file system. APreparer writes there what the action needs; then every byte
// left is taken (and every inode, as AQuoi says), so that growing a file (or creating one)
// fails with ENOSPC while renaming or removing one still works. Answers an empty text when the
// system refuses the namespace or the mount.
std::string ExecuterSurDisquePlein(const std::string& ADossier,
                                   const std::function<void()>& APreparer,
                                   const std::function<std::string()>& AAction,
                                   TypeDisquePlein AQuoi = TypeDisquePlein::OctetsEtInodes);

}  // namespace calvane
