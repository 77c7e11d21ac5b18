#pragma once

// What the default letter templates ask of the letter-template services: done by the
// base's letter-template service when the base lists one, else on the loaded tables and on
// the disk. A refused change answers false and leaves the row as it was; each change made on
// the tables is recorded in the journal of the file services.

#include <cstdint>
#include <string>
#include <string_view>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "storage/tables/fichiers/ServicesFichierExterneLocaux.h"

namespace calvane {

class TBaseXi;
class TStream;

// The external-file kind of letter models.
inline constexpr int32_t kGenreFichierModeleLettre = 2;
// The external-file kind of the original letter models, as delivered.
inline constexpr int32_t kGenreFichierModeleOriginal = 11;

struct TypeCreationLettreType {
  std::string NomFichier;
  int32_t Origine = 0;
  std::string Libelle;
  int32_t Categorie = 0;
  uint32_t IdentSuivante = 0;
  uint32_t DelaiSuivante = 0;
  double DateCreation = 0;
  int32_t GenreDestinataire = 0;
  int32_t GenreCible = 0;
  bool ProposeeParDefaut = true;
  TypeProduitsMessage Produits;
  uint32_t OptionsVisibilite = 0;
};

class TServicesLettreTypeLocaux {
 public:
  TServicesLettreTypeLocaux(TXiLettreType& ALettres, TServicesFichierExterneLocaux& AFichiers,
                            const TBaseXi* ABase = nullptr)
      : FLettres(ALettres), FFichiers(AFichiers), FBase(ABase) {}

  // A new template and its model file (kind 2) written from the stream;
  // 0 when the file or the row cannot be made.
  uint32_t Creer(const TypeCreationLettreType& ACreation, TStream& AFlux);
  bool ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine);
  bool ModifierLibelle(uint32_t ANumero, std::string_view ALibelle);
  // Writes the stream as the template's model file.
  bool ModifierEnregistrementStreamFichier(uint32_t ANumero, TStream& AFlux);
  // The template goes; on the tables its external-file row stays.
  bool Supprimer(uint32_t ANumero);

  TServicesFichierExterneLocaux& Fichiers() const { return FFichiers; }

 private:
  template <class F>
  bool ModifierLettre(uint32_t ANumero, F AChanger);

  TXiLettreType& FLettres;
  TServicesFichierExterneLocaux& FFichiers;
  const TBaseXi* FBase;
};

}  // namespace calvane
