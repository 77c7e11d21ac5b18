#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/journaux/Logger.h"

namespace calvane {

// An open block of the debug logger; releasing the last reference closes the innermost open
// block.
struct IIndentInterface : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{37B91E5A-7AC4-4B02-9ADF-23A1C0002733}");
};

// A logger that keeps a memory copy of everything and sends each line to a chosen output.
class TBaseDbgLogger : public TLogger {
 public:
  TBaseDbgLogger();

  // Saves the memory copy (UTF-8) to the file; a failure is only reported to the debugger
  // output.
  void Dump(const std::string& AFileName);
  void Silent();
  void ToDebugString();
  // Each line in an information message box titled "Debug log".
  void ToDialog();
  // Each line to a sink of the caller's (a memo of a screen).
  void ToSortie(TStringBuffer::TypeSortie ASortie);
  TDbgStorage& Storage() { return FDbgStorage; }

 protected:
  TDbgStorage& FDbgStorage;
};

enum class TypeIndentStyle : uint8_t { indArrow, indXML, indYAML };

class TDbgIndenter : public TBaseDbgLogger {
 public:
  void IndentArrow() { FIndentStyle = TypeIndentStyle::indArrow; }
  void IndentXML() { FIndentStyle = TypeIndentStyle::indXML; }
  void IndentYAML() { FIndentStyle = TypeIndentStyle::indYAML; }

  TRef<IIndentInterface> push(std::string_view AStr);
  TLogger& log(std::string_view AStr);
  TLogger& logln(std::string_view AStr) { return log(AStr).adln(); }
  TLogger& log_(std::string_view AStr) { return log(AStr).ad_(); }

  // Closes the innermost open block (nothing when none is open).
  void FermerBloc();

 private:
  std::string FIndentStr;
  std::vector<std::string> FBlockNames;
  TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

// Messages about an object are kept only when the object is tagged.
class TDbgTagLogger : public TDbgIndenter {
 public:
  using TDbgIndenter::log;
  using TDbgIndenter::log_;
  using TDbgIndenter::logln;
  using TDbgIndenter::push;

  void Tag(const void* AObjet) { FTaggedObjects[AObjet] = true; }
  void Untag(const void* AObjet) { FTaggedObjects.erase(AObjet); }
  void ClearTags() { FTaggedObjects.clear(); }
  bool isTagged(const void* AObjet) const { return FTaggedObjects.count(AObjet) != 0; }
  bool isNotTagged(const void* AObjet) const { return !isTagged(AObjet); }

  // As the plain ones for a tagged object; otherwise no block, and NilLogger() so that the
  // rest of a chained call writes nothing.
  TRef<IIndentInterface> push(const void* AObjet, std::string_view AStr);
  TLogger& log(const void* AObjet, std::string_view AStr);
  TLogger& logln(const void* AObjet, std::string_view AStr);
  TLogger& log_(const void* AObjet, std::string_view AStr);

 private:
  std::map<const void*, bool> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {};

// The process's debug logger, in the YAML style (main thread).
TDebugLogger& DebugLogger();

}  // namespace calvane
