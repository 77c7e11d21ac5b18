#include "services/fichiers/SuppressionFichierDifferee.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "foundation/objet/QSFactoryGUID.h"
#include "platform/fichiers/RemplacementFichier.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* KNomInfos = "SuppressionFichierDifferee";

// The file put aside, shared by the levels of the transaction it was removed in.
struct TFichierMisDeCote {
  std::string Chemin;
  std::string Provisoire;
  bool Termine = false;
};

// One level's part: a rollback of any level puts the file back; the outermost level's commit
// removes it.
class TInfosSuppressionFichier : public TInfosTransactionSupplementaire {
 public:
  TInfosSuppressionFichier(std::shared_ptr<TFichierMisDeCote> AFichier, bool AExterieure)
      : TInfosTransactionSupplementaire(KNomInfos),
        FFichier(std::move(AFichier)),
        FExterieure(AExterieure) {}

  void Rollback(bool) override {
    if (std::exchange(FFichier->Termine, true)) return;
    try {
      // Over the file that the transaction may have written under the same name.
      RenommerSurFichier(FFichier->Provisoire, FFichier->Chemin);
    } catch (const std::exception&) {
      // The file stays under its provisional name, beside its place, for an administrator.
    }
  }
  void Commit() override {
    if (!FExterieure || std::exchange(FFichier->Termine, true)) return;
    std::error_code erreur;
    fs::remove(FFichier->Provisoire, erreur);
  }

 private:
  std::shared_ptr<TFichierMisDeCote> FFichier;
  bool FExterieure;
};

}  // namespace

bool SupprimerFichierALaValidation(const TRef<ITransactionBase>& ATransaction,
                                   const std::string& AChemin) {
  std::error_code erreur;
  if (!ATransaction) return fs::remove(AChemin, erreur);
  auto fichier = std::make_shared<TFichierMisDeCote>();
  fichier->Chemin = AChemin;
  fichier->Provisoire = AChemin + "." + TQSFactoryGUID::CreateGUIDHexa() + ".supprime";
  if (!fs::is_regular_file(AChemin, erreur)) return false;
  fs::rename(AChemin, fichier->Provisoire, erreur);
  if (erreur) return false;
  TRef<ITransactionBase> niveau = ATransaction;
  while (niveau) {
    TRef<ITransactionBase> parente;
    niveau->GetTransactionParente(parente);
    TypeTableauInfosTransaction infos;
    infos.push_back(std::make_unique<TInfosSuppressionFichier>(fichier, !parente));
    niveau->AjouterInfosSupplementaires(std::move(infos));
    niveau = std::move(parente);
  }
  return true;
}

}  // namespace calvane
