#pragma once

#include <TQCore/tqcore_global.h>

#include <QString>

#include <functional>

// A seam for tests of a slow disk. While a hook is set, every sync of a file
// a restore point is saved to, and every removal of a point's file, calls
// it first, on the thread that saves or removes, with the file's path: a
// hook that waits there is a disk that takes its time.
namespace RestorePointDisk {

using Hook = std::function<void(const QString &path)>;

// An empty hook ends it. Set while a save runs, the hook is called by the
// saves that reach their sync after it.
TQCORE_EXPORT void setHook(Hook hook);

} // namespace RestorePointDisk
