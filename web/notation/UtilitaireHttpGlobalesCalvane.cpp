#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

void TUtilitaireHttpGlobalesCalvane::PreparerContexteNotation(TBaseXi& ABase, uint32_t AProfesseur,
                                                              uint32_t APeriode, uint32_t AGroupe,
                                                              uint32_t AClasse,
                                                              TypeChoixNotation AMode) {
  TContexteNotation& contexte = TContexteNotation::Instance();
  contexte.NumeroProfesseurCourant = AProfesseur;
  contexte.NumeroPeriodeNotationCourante = APeriode;
  contexte.ChoixNotationCourant = AMode;
  ReconstruirePeriodeNotationCalcul(ABase);
  if (AGroupe != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiGroupe>(ABase).GenreNotation(AGroupe);
  else if (AClasse != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  else if (APeriode != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiPeriodeNotation>(ABase).GenreNotation(APeriode);
  contexte.InitialiserChoixParNotationParGenre();
  contexte.ChoixParNotationParGenre[contexte.GenreNotationCourant] =
      TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(ABase, APeriode);
}

TDateTime TUtilitaireHttpGlobalesCalvane::DateLimitePublication(TypeGenreEspace AEspace,
                                                                TDateTime AMaintenant) {
  switch (AEspace) {
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Mobile_Eleve:
    case Mobile_Parent:
      return std::floor(AMaintenant);
    default:
      return 0;
  }
}

std::vector<uint32_t> TUtilitaireHttpGlobalesCalvane::ServicesDeClasse(TXiService& AServices,
                                                                       uint32_t AService,
                                                                       uint32_t* APrincipal) {
  const uint32_t principal = AServices.EstUnServiceDeClasseEtDeGroupe(AService) &&
                                     AServices.ServiceDeGroupeCorrespondant(AService) != 0
                                 ? AServices.ServiceDeGroupeCorrespondant(AService)
                                 : AService;
  if (APrincipal) *APrincipal = principal;
  std::vector<uint32_t> servicesDeClasse;
  if (!AServices.ArticleExiste(principal)) return servicesDeClasse;
  if (AServices.Donnees(principal).NumeroClasse != 0) {
    servicesDeClasse.push_back(principal);
    return servicesDeClasse;
  }
  for (const uint32_t part :
       AServices.ListerServicesDeGroupe(AServices.Donnees(principal).NumeroGroupe, true))
    if (AServices.EstUnServiceDeClasseEtDeGroupe(part) &&
        AServices.ServiceDeGroupeCorrespondant(part) == principal)
      servicesDeClasse.push_back(part);
  return servicesDeClasse;
}

uint32_t TUtilitaireHttpGlobalesCalvane::LirePeriode(TBaseXiMrv& ABase,
                                                     const TXmlDonnee& AXmlDonnee,
                                                     const TNoeudXml& AParametres,
                                                     TypeChoixNotation& AMode, int64_t* AGenre) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitaire(
      periodes, AXmlDonnee);
  int64_t genre = -1;
  const uint32_t periode = NumeroDuFilsParametresHttp(&utilitaire, AParametres, "Periode", &genre);
  if (AGenre) *AGenre = genre;
  // The kinds the period lists offer are the grading modes' values; anything else is a period.
  AMode = genre >= 0 && genre <= static_cast<int64_t>(ParPeriode)
              ? static_cast<TypeChoixNotation>(genre)
              : ParPeriode;
  return periode;
}

uint32_t TUtilitaireHttpGlobalesCalvane::LirePeriode(const TNoeudXml& AParametres,
                                                     TypeChoixNotation& AMode,
                                                     int64_t* AGenre) const {
  return LirePeriode(BaseXi(), XmlDonnee(), AParametres, AMode, AGenre);
}

TBaseXiMrv& TUtilitaireHttpGlobalesCalvane::BaseXi() const {
  return FUtilitaires->BaseXi();
}

TDateTime TUtilitaireHttpGlobalesCalvane::Maintenant() const {
  return FUtilitaires->Divers().Horloge().Maintenant();
}

const TXmlDonnee& TUtilitaireHttpGlobalesCalvane::XmlDonnee() const {
  return FUtilitaires->XmlDonnee();
}

}  // namespace calvane
