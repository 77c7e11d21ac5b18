#include "web/listes/UtilitaireHttpListePeriodesNotation.h"

#include <cmath>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource KAnneeTroisTrimestres{"ListePeriodesNotation_AnneeTroisTrimestres",
                                                 84502, "Année (Trois trimestres)"};
constexpr TChaineRessource KAnneeDeuxSemestres{"ListePeriodesNotation_AnneeDeuxSemestres", 84503,
                                               "Année (Deux semestres)"};
constexpr TChaineRessource KAnneeComplete{"ListePeriodesNotation_AnneeComplete", 84504,
                                          "Année complète"};
constexpr TChaineRessource KPeriodeAujourdhui{"ListePeriodesNotation_Aujourdhui", 84505,
                                              "Aujourd'hui"};
constexpr TChaineRessource KPeriodeSemainePrecedente{"ListePeriodesNotation_SemainePrecedente",
                                                     84506, "Semaine précédente"};
constexpr TChaineRessource KPeriodeSemaineEnCours{"ListePeriodesNotation_SemaineEnCours", 84507,
                                                  "Semaine en cours"};
constexpr TChaineRessource KPeriodeMoisEnCours{"ListePeriodesNotation_MoisEnCours", 84508,
                                               "Mois en cours"};
constexpr TChaineRessource KNomsMoisPeriodes[12] = {
    {"ListePeriodesNotation_Janvier", 84509, "janvier"},
    {"ListePeriodesNotation_Fevrier", 84510, "février"},
    {"ListePeriodesNotation_Mars", 84511, "mars"},
    {"ListePeriodesNotation_Avril", 84512, "avril"},
    {"ListePeriodesNotation_Mai", 84513, "mai"},
    {"ListePeriodesNotation_Juin", 84514, "juin"},
    {"ListePeriodesNotation_Juillet", 84515, "juillet"},
    {"ListePeriodesNotation_Aout", 84516, "août"},
    {"ListePeriodesNotation_Septembre", 84517, "septembre"},
    {"ListePeriodesNotation_Octobre", 84518, "octobre"},
    {"ListePeriodesNotation_Novembre", 84519, "novembre"},
    {"ListePeriodesNotation_Decembre", 84520, "décembre"},
};

void AjouterPlagePeriodes(boost::json::array& AListe, int64_t AGenre, const std::string& ALibelle,
                          TDateTime ADebut, TDateTime AFin) {
  boost::json::object periode = TJSONUtilitaire::CreerObjet(AGenre, ALibelle, -1);
  TXmlUtilitaireProduit::CreerDateTime(periode, "DateDebut", ADebut, true);
  TXmlUtilitaireProduit::CreerDateTime(periode, "DateFin", AFin, true);
  AListe.emplace_back(std::move(periode));
}

TDateTime PremierDuMoisSuivantPeriodes(TDateTime APremier) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(APremier, annee, mois, jour);
  return mois == 12 ? EncoderDate(annee + 1, 1, 1) : EncoderDate(annee, mois + 1, 1);
}

}  // namespace

std::string TUtilitaireHttpListePeriodesNotation::LibelleAnnee(uint16_t AFlags) {
  const bool trimestres = AFlags & KFlagPeriodesTrimestres;
  const bool semestres = AFlags & KFlagPeriodesSemestres;
  if (trimestres && semestres) return ChaineRessource(KAnneeComplete);
  if (trimestres) return ChaineRessource(KAnneeTroisTrimestres);
  if (semestres) return ChaineRessource(KAnneeDeuxSemestres);
  return {};
}

TypePeriodeNotationOfficielle TUtilitaireHttpListePeriodesNotation::GenrePeriodeParDefaut(
    bool ATrimestre, bool ASemestre) const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  const TDateTime maintenant = FHorloge.Maintenant();
  if (ATrimestre) {
    if (maintenant <= annee.GetDateFinPeriodeNotation(PremierTrimestre)) return PremierTrimestre;
    if (maintenant <= annee.GetDateFinPeriodeNotation(SecondTrimestre)) return SecondTrimestre;
    return TroisiemeTrimestre;
  }
  if (ASemestre)
    return maintenant <= annee.GetDateFinPeriodeNotation(PremierSemestre) ? PremierSemestre
                                                                          : SecondSemestre;
  return PeriodeContinue;
}

void TUtilitaireHttpListePeriodesNotation::AjouterListePeriodesDates(boost::json::object& AParent,
                                                                     uint8_t AFlags,
                                                                     bool AAvecMoisVides) const {
  auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  boost::json::array& liste = *TJSONUtilitaire::CreerTableau(&AParent, "ListePeriodes");
  const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
  const TDateTime premiere = annee.GetPremiereDate();
  const TDateTime derniere = annee.GetDerniereDate();
  if (AFlags & KPlageAujourdhui) {
    const TDateTime jour = annee.DateBorneeDansAnnee(aujourdhui);
    AjouterPlagePeriodes(liste, 0, ChaineRessource(KPeriodeAujourdhui), jour, jour);
  }
  if (AFlags & KPlageSemainePrecedente)
    AjouterPlagePeriodes(liste, 1, ChaineRessource(KPeriodeSemainePrecedente),
                         annee.DebutSemainePrecedente(aujourdhui),
                         annee.FinSemainePrecedente(aujourdhui));
  if (AFlags & KPlageSemaineEnCours)
    AjouterPlagePeriodes(liste, 2, ChaineRessource(KPeriodeSemaineEnCours),
                         annee.DebutSemaineCourante(aujourdhui),
                         annee.FinSemaineCourante(aujourdhui));
  if (AFlags & KPlageMoisEnCours)
    AjouterPlagePeriodes(liste, 3, ChaineRessource(KPeriodeMoisEnCours),
                         annee.DebutMoisCourant(aujourdhui), annee.FinMoisCourant(aujourdhui));
  if (AFlags & KPlageAnneeComplete)
    AjouterPlagePeriodes(liste, 4, ChaineRessource(KAnneeComplete), premiere, derniere);
  if (AFlags & KPlageMois) {
    TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBaseXi),
                           TableDeBase<TXiLibelleHoraire>(FBaseXi),
                           ParametresDeBase<TParametresGrille>(FBaseXi), annee);
    int32_t an = 0, mois = 0, jour = 0;
    DecoderDate(premiere, an, mois, jour);
    TDateTime premier = EncoderDate(an, mois, 1);
    DecoderDate(derniere, an, mois, jour);
    const TDateTime dernierJourDerniereMois =
        PremierDuMoisSuivantPeriodes(EncoderDate(an, mois, 1)) - 1;
    // At most a century of months, whatever dates the base holds.
    for (int32_t garde = 0; premier < dernierJourDerniereMois && garde < 1200; ++garde) {
      const TDateTime suivant = PremierDuMoisSuivantPeriodes(premier);
      const TDateTime fin = suivant - 1;
      bool ouvre = AAvecMoisVides;
      for (TDateTime date = premier; !ouvre && date <= std::min(fin, derniere); date += 1)
        ouvre = places.JourOuvre(true, date);
      if (ouvre) {
        DecoderDate(premier, an, mois, jour);
        AjouterPlagePeriodes(
            liste, 7, ChaineRessource(KNomsMoisPeriodes[mois - 1]) + " " + std::to_string(an),
            premier, fin);
      }
      premier = suivant;
    }
  }
}

bool TUtilitaireHttpListePeriodesNotation::LibelleMetaMatiere(uint32_t AMetaMatiere,
                                                              bool AAvecLibelleOption,
                                                              std::string& ALibelle) const {
  ALibelle.clear();
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  TypeMetaMatiere meta;
  if (!metaMatieres.LireArticleSiExistant(AMetaMatiere, meta)) return false;
  ALibelle = meta.LibelleLong;
  if (AAvecLibelleOption && meta.LibelleLong == "OPTION FACULTATIVE")
    ALibelle += " " + meta.Libelle;
  return true;
}

}  // namespace calvane
