#pragma once

// The stored form of the grading services ("SERVICE"). The stored record
// holds the genre as a Boolean; bases before 23 stored the teaching volume as
// a number of grid places, turned into a duration once the base is read.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// The fields up to the subject-group orders, shared by every format.
struct TypeRuzServiceDebut {
  uint32_t Ident = 0;
  bool EstService = false;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;
  uint32_t IdentSurMatiere = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentRelationMatiereMEFGEP = 0;
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServiceDebut, (),
                      (Ident, EstService, AfficherSurMatiere, AfficherSousMatiere,
                       AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
                       AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne,
                       AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
                       AppreciationParSousService, Facultatif, EstPersonnalise, IdentServicePere,
                       IdentServiceRattachement, IdentSurMatiere, IdentMatiere, IdentProfesseur,
                       IdentClasse, IdentGroupe, IdentRelationMatiereMEFGEP, OrdreRegroupement,
                       OrdreDansRegroupement, OrdreDansReleve))

struct TypeRuzService : TypeRuzServiceDebut {
  TypeDuree VolumeHoraire;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzService, (TypeRuzServiceDebut),
                      (VolumeHoraire, EstEnCoEnseignement, EstIssuDeCoEnseignement,
                       VisibleDansReleve))

// Before 23: the volume is a number of grid places.
struct TypeRuzServiceMrvAvant23_0_0 : TypeRuzServiceDebut {
  uint32_t VolumeHoraire = 0;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServiceMrvAvant23_0_0, (TypeRuzServiceDebut),
                      (VolumeHoraire, EstEnCoEnseignement, EstIssuDeCoEnseignement,
                       VisibleDansReleve))

class TRuzService : public TRuzXiMrvType<TXiService, TypeRuzService> {
  CALVANE_CLASSE(TRuzService, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzService& ARuz, TypeService& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeService& AArticle, TypeRuzService& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Leaves the volume at its initial value and hands the stored number of
// places to the converter below, when the base has one.
class TRuzServiceMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiService, TypeRuzServiceMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzServiceMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzServiceMrvAvant23_0_0& ARuz, TypeService& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Turns the numbers of places kept by the old reader into durations of the
// base's weekly grid; services that no longer exist are skipped.
class TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23
    : public TObjetInterfacable,
      public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23(TRuzBaseMrv& ABase)
      : FBase(ABase) {}
  void AjouterPlaces(uint32_t AIdentService, uint32_t APlaces) {
    FPlacesParService[AIdentService] = APlaces;
  }
  const std::map<uint32_t, uint32_t>& PlacesParService() const { return FPlacesParService; }
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseMrv& FBase;
  std::map<uint32_t, uint32_t> FPlacesParService;
};

inline constexpr const char* kNomConvertisseurService =
    "C_Cvt_ConvertirVolumeHoraireServiceDePlacesEnDureeAvant23";

// The table is read by the base's version, converted after reading.
TRuzXi* InstancierTableStockee(const TXiService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
