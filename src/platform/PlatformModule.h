#pragma once

#include <QString>
#include <QStringList>

// The parts of the platform layer that need a large system library (GStreamer, GIO, libwmf) are
// built as small modules of their own (modules/), loaded the first time a program needs them: a
// program that plays no medium, asks the desktop nothing and shows no metafile never maps those
// libraries. Each module exports one C function, without arguments, that answers its interface.
namespace PlatformModule {

// The folders a module is looked for in, in order: the running program's folder, then the
// program folder of the build tree the platform layer was built in (for tests and programs run
// from elsewhere in that tree).
QStringList searchFolders();

// The function `entry` of the module file `fileName`, from the first of `folders` that holds
// that file; nullptr when none holds it, or when it does not load or lacks the function. A
// module once loaded stays loaded.
void* resolve(const QStringList& folders, const QString& fileName, const char* entry);

// The interface that the module's entry answers; nullptr when the module cannot be loaded.
template <class Interface>
Interface* load(const QString& fileName, const char* entry) {
  using Entry = Interface* (*)();
  const auto function = reinterpret_cast<Entry>(resolve(searchFolders(), fileName, entry));
  return function ? function() : nullptr;
}

}  // namespace PlatformModule
