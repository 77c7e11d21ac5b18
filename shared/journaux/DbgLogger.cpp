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

void TBaseDbgLogger::Dump(const std::string& AFileName) {
  std::ofstream fichier(AFileName, std::ios::binary | std::ios::trunc);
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
  ToSortie([](const std::string& ALigne) { MessageInformationTitre(ALigne, "Debug log"); });
}
void TBaseDbgLogger::ToSortie(TStringBuffer::TypeSortie ASortie) {
  FDbgStorage.SetSortie(std::make_unique<TStringBuffer>(std::move(ASortie)));
}

TRef<IIndentInterface> TDbgIndenter::push(std::string_view AStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr + "--> " + std::string(AStr)).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr + "<node name=\"" + std::string(AStr) + "\">").adln();
      break;
    case TypeIndentStyle::indYAML:
      ad(FIndentStr + std::string(AStr)).adln();
      break;
  }
  FIndentStr += "  ";
  FBlockNames.emplace_back(AStr);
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

TLogger& TDbgIndenter::log(std::string_view AStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      return ad(FIndentStr + "*** " + std::string(AStr));
    case TypeIndentStyle::indXML:
      FDbgStorage.SetLineEnd("\"/>");
      return ad(FIndentStr + "<log val=\"" + std::string(AStr));
    case TypeIndentStyle::indYAML:
      break;
  }
  return ad(FIndentStr + "log : " + std::string(AStr));
}

TRef<IIndentInterface> TDbgTagLogger::push(const void* AObjet, std::string_view AStr) {
  return isTagged(AObjet) ? push(AStr) : TRef<IIndentInterface>();
}
TLogger& TDbgTagLogger::log(const void* AObjet, std::string_view AStr) {
  return isTagged(AObjet) ? log(AStr) : NilLogger();
}
TLogger& TDbgTagLogger::logln(const void* AObjet, std::string_view AStr) {
  return isTagged(AObjet) ? logln(AStr) : NilLogger();
}
TLogger& TDbgTagLogger::log_(const void* AObjet, std::string_view AStr) {
  return isTagged(AObjet) ? log_(AStr) : NilLogger();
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
