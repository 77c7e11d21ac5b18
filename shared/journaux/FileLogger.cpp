#include "shared/journaux/FileLogger.h"

#include "foundation/serialisation/Flux.h"

namespace calvane {

namespace {

// The file's stream, owned, under the UTF-8 writer.
class TStorageFichier : public TTextStorage {
 public:
  explicit TStorageFichier(const std::string& ANomFichier)
      : FFichier(std::make_unique<TFileStream>(ANomFichier, TypeOuvertureFichier::Creer)),
        FEcriture(*FFichier) {}
  void clear() override { FEcriture.clear(); }
  void ad(std::string_view AStr) override { FEcriture.ad(AStr); }
  void ad_() override { FEcriture.ad_(); }
  void adln() override { FEcriture.adln(); }

 private:
  std::unique_ptr<TFileStream> FFichier;
  TUTF8StreamStorage FEcriture;
};

}  // namespace

TFileLogger::TFileLogger(const std::string& ANomFichier)
    : TLogger(std::make_unique<TStorageFichier>(ANomFichier)) {}

}  // namespace calvane
