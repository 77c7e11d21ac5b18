#pragma once

// The client's bookkeeping of the external files of a base changed inside a
// transaction: which files were created, modified or deleted, written out in
// one stream at commit, forgotten (with their temporary folder) at rollback.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

enum class TypeActionFichierExterneClient : uint8_t { AFXC_Creer, AFXC_Modifier, AFXC_Supprimer };
using TypeActionsFichierExterneClient =
    TEnsemble<TypeActionFichierExterneClient, TypeActionFichierExterneClient::AFXC_Creer,
              TypeActionFichierExterneClient::AFXC_Supprimer>;

struct TypeValeurMemoActionFichierExterneClient {
  uint32_t Genre = 0;
  std::string CheminRelatif;
  TypeActionsFichierExterneClient Actions;
};

// The folder of each kind of external file; empty when the kind has none.
using TypeDossierGenreFichierExterne = std::function<std::string(uint32_t AGenre)>;

class TGestionTransactionnelFichierExterne {
 public:
  explicit TGestionTransactionnelFichierExterne(TypeDossierGenreFichierExterne ADossiers)
      : FDossiers(std::move(ADossiers)) {}
  virtual ~TGestionTransactionnelFichierExterne() = default;

  // Copies the stream into the file of that kind; false when the kind has no
  // folder or the copy fails. A folder that cannot be made raises.
  bool CreerFichierPhysique(const std::string& ANomRelatif, uint32_t AGenre, TStream& AFlux);

 protected:
  TypeDossierGenreFichierExterne FDossiers;
};

class TGestionTransactionnelFichierExterneClient : public TGestionTransactionnelFichierExterne {
 public:
  // ADossierTemporaire: the temporary folder of the external files.
  TGestionTransactionnelFichierExterneClient(TypeDossierGenreFichierExterne ADossiers,
                                             std::string ADossierTemporaire);
  ~TGestionTransactionnelFichierExterneClient() override;

  void MemoriseActionFichier(uint32_t AGenre, const std::string& ACheminRelatif,
                             TypeActionFichierExterneClient AAction);
  TypeActionsFichierExterneClient GetMemoActionsFichier(uint32_t AGenre,
                                                        const std::string& ACheminRelatif) const;
  // Writes the deletions, then the created or modified files with their content;
  // answers the number of entries written. A file that cannot be read raises
  // with its name.
  int32_t Commit(TStream& AFlux);
  void Rollback();

 private:
  static std::string Cle(uint32_t AGenre, const std::string& ACheminRelatif);

  // In the order of their first action.
  std::vector<std::pair<std::string, TypeValeurMemoActionFichierExterneClient>> FActions;
  std::string FDossierTemporaire;
};

}  // namespace calvane
