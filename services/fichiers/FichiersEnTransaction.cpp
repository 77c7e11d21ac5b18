#include "services/fichiers/FichiersEnTransaction.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "platform/fichiers/RemplacementFichier.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* KNomInfos = "FichiersEnTransaction";

struct TOperationFichier {
  std::string Chemin;
  std::string Provisoire;  // empty for a file written, the file put aside otherwise
};

// One level's files. Its commit hands them to the level around it, or, at the outermost level,
// removes the files put aside; its rollback undoes them, last done first.
class TInfosFichiersTransaction : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosFichiersTransaction(TRef<ITransactionBase> AParente)
      : TInfosTransactionSupplementaire(KNomInfos), FParente(std::move(AParente)) {}

  std::vector<TOperationFichier> Operations;

  void Commit() override;
  void Rollback(bool) override {
    for (auto operation = Operations.rbegin(); operation != Operations.rend(); ++operation) {
      std::error_code erreur;
      if (operation->Provisoire.empty()) {
        fs::remove(operation->Chemin, erreur);
        continue;
      }
      try {
        // Over the file that the transaction may have written under the same name.
        RenommerSurFichier(operation->Provisoire, operation->Chemin);
      } catch (const std::exception&) {
        // The file stays under its provisional name, beside its place, for an administrator.
      }
    }
    Operations.clear();
  }

 private:
  TRef<ITransactionBase> FParente;
};

TInfosFichiersTransaction& InfosDe(const TRef<ITransactionBase>& ATransaction) {
  if (auto* infos = dynamic_cast<TInfosFichiersTransaction*>(
          ATransaction->GetInfosSupplementaires(KNomInfos)))
    return *infos;
  TRef<ITransactionBase> parente;
  ATransaction->GetTransactionParente(parente);
  auto infos = std::make_unique<TInfosFichiersTransaction>(std::move(parente));
  TInfosFichiersTransaction& reference = *infos;
  TypeTableauInfosTransaction tableau;
  tableau.push_back(std::move(infos));
  ATransaction->AjouterInfosSupplementaires(std::move(tableau));
  return reference;
}

void TInfosFichiersTransaction::Commit() {
  if (FParente) {
    std::vector<TOperationFichier>& englobantes = InfosDe(FParente).Operations;
    englobantes.insert(englobantes.end(), std::make_move_iterator(Operations.begin()),
                       std::make_move_iterator(Operations.end()));
  } else {
    for (const TOperationFichier& operation : Operations) {
      std::error_code erreur;
      if (!operation.Provisoire.empty()) fs::remove(operation.Provisoire, erreur);
    }
  }
  Operations.clear();
}

}  // namespace

bool SupprimerFichierALaValidation(const TRef<ITransactionBase>& ATransaction,
                                   const std::string& AChemin) {
  std::error_code erreur;
  if (!ATransaction) return fs::remove(AChemin, erreur);
  if (!fs::is_regular_file(AChemin, erreur)) return false;
  const std::string provisoire = AChemin + "." + TQSFactoryGUID::CreateGUIDHexa() + ".supprime";
  fs::rename(AChemin, provisoire, erreur);
  if (erreur) return false;
  InfosDe(ATransaction).Operations.push_back({AChemin, provisoire});
  return true;
}

void RetenirFichierCree(const TRef<ITransactionBase>& ATransaction, const std::string& AChemin) {
  if (ATransaction) InfosDe(ATransaction).Operations.push_back({AChemin, {}});
}

}  // namespace calvane
