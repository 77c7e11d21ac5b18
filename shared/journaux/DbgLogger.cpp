#include "shared/journaux/DbgLogger.h"

#include <cstdio>
#include <fstream>

#include "foundation/serialisation/Flux.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

class TIndentObject : public TObjetInterfacable, public virtual IIndentInterface {
  CALVANE_INTERFACES(TObjetInterfacable, IIndentInterface)
 public:
  explicit TIndentObject(TDbgIndenter& AIndenter) : FIndenter(AIndenter) {}
  ~TIndentObject() override { FIndenter.FermerBloc(); }

 private:
  TDbgIndenter& FIndenter;
};

}  // namespace

TBaseDbgLogger::TBaseDbgLogger()
    : TLogger(std::make_unique<TDbgStorage>()),
      FDbgStorage(static_cast<TDbgStorage&>(TLogger::Storage())) {}

void TBaseDbgLogger::Dump(const std::string& aFileName) {
  std::ofstream fichier(aFileName, std::ios::binary | std::ios::trunc);
  const std::string_view octets = FDbgStorage.Memoire().Octets();
  fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  fichier.close();
  if (!fichier) std::fprintf(stderr, "Debug Logger : save to file failed\n");
}

void TBaseDbgLogger::Silent() {
  FDbgStorage.SetSortie(std::make_unique<TNilStorage>());
}
void TBaseDbgLogger::ToDebugString() {
  FDbgStorage.SetSortie(std::make_unique<TDebugStorage>());
}
void TBaseDbgLogger::ToDialog() {
  ToSortie([](const std::string& aLigne) { MessageInformationTitre(aLigne, "Debug log"); });
}
void TBaseDbgLogger::ToSortie(TStringBuffer::TypeSortie aSortie) {
  FDbgStorage.SetSortie(std::make_unique<TStringBuffer>(std::move(aSortie)));
}

TRef<IIndentInterface> TDbgIndenter::push(std::string_view aStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr + "--> " + std::string(aStr)).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr + "<node name=\"" + std::string(aStr) + "\">").adln();
      break;
    case TypeIndentStyle::indYAML:
      ad(FIndentStr + std::string(aStr)).adln();
      break;
  }
  FIndentStr += "  ";
  FBlockNames.emplace_back(aStr);
  return Creer<TIndentObject>(*this);
}

void TDbgIndenter::FermerBloc() {
  if (FBlockNames.empty()) return;
  FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
  const std::string nom = FBlockNames.back();
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr + "<-- " + nom).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr + "</node> <!-- " + nom + " -->").adln();
      break;
    case TypeIndentStyle::indYAML:
      break;
  }
  FBlockNames.pop_back();
}

TLogger& TDbgIndenter::log(std::string_view aStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      return ad(FIndentStr + "*** " + std::string(aStr));
    case TypeIndentStyle::indXML:
      FDbgStorage.SetLineEnd("\"/>");
      return ad(FIndentStr + "<log val=\"" + std::string(aStr));
    case TypeIndentStyle::indYAML:
      break;
  }
  return ad(FIndentStr + "log : " + std::string(aStr));
}

TRef<IIndentInterface> TDbgTagLogger::push(const void* AObjet, std::string_view aStr) {
  return isTagged(AObjet) ? push(aStr) : TRef<IIndentInterface>();
}
TLogger& TDbgTagLogger::log(const void* AObjet, std::string_view aStr) {
  return isTagged(AObjet) ? log(aStr) : NilLogger();
}
TLogger& TDbgTagLogger::logln(const void* AObjet, std::string_view aStr) {
  return isTagged(AObjet) ? logln(aStr) : NilLogger();
}
TLogger& TDbgTagLogger::log_(const void* AObjet, std::string_view aStr) {
  return isTagged(AObjet) ? log_(aStr) : NilLogger();
}

TDebugLogger& DebugLogger() {
  static TDebugLogger& logger = []() -> TDebugLogger& {
    static TDebugLogger instance;
    instance.IndentYAML();
    return instance;
  }();
  return logger;
}

}  // namespace calvane
