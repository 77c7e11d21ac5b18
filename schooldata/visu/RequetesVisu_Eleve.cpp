/*
 * Turns pupil numbers into display texts: name, contact details, birth, schooling, attestations
 * and classes. The methods that take a number resolve it to a pupil row through Ligne, then read a
 * field of that row or hand a number stored in it to another formatter or table. The optional
 * sources in FSources are tested for null before use, and a missing one leaves the texts that need
 * it empty. EnregistrerRequetesVisu_Eleve declares the resource strings that AttestationsASSR
 * reads.
 */
#include "schooldata/visu/RequetesVisu_Eleve.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Regimes.h"
#include "schooldata/visu/RequetesVisu_Ville.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_EtatAttestation.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// AttestationsASSR picks a text by its position here, so the order must not change alone: 0 for
// none, 1 for both, 2 for ASSR 1 only, 3 for ASSR 2 only.
constexpr std::array kTextesEleveVisu{
    TChaineRessource{"RequetesVisu_Eleve_Aucune", 99620, "Aucune"},
    TChaineRessource{"RequetesVisu_Eleve_ASSR1EtASSR2", 99621, "de l'ASSR 1 et ASSR 2"},
    TChaineRessource{"RequetesVisu_Eleve_ASSR1", 99622, "de l'ASSR 1"},
    TChaineRessource{"RequetesVisu_Eleve_ASSR2", 99623, "de l'ASSR 2"}};

}  // namespace

void EnregistrerRequetesVisu_Eleve() {
  DeclarerChainesRessources(kTextesEleveVisu);
}

// Number 0 stands for no pupil and is answered without a table lookup. Callers must test the
// result for null before they read a field.
const TypeEleve* TRequetesVisuEleve::Ligne(uint32_t ANumero) const {
  return ANumero == 0 ? nullptr : FEleves.Article(ANumero, 0);
}

std::string TRequetesVisuEleve::Civilite(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? FCivilites.Civilite(ligne->NumeroCivilite) : std::string();
}

// Nom comes here once it has found the row; a caller that already holds a row can come directly
// and spare the lookup.
std::string TRequetesVisuEleve::NomSelonMode(const TypeEleve& AEleve, int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(AEleve.NumeroCivilite);
  return NomSelonModeNomEtPrenom({.Civilite = civilite,
                                  .Nom = AEleve.Nom,
                                  .Prenom = AEleve.Prenom,
                                  .Prenom2 = AEleve.Prenom2,
                                  .Prenom3 = AEleve.Prenom3,
                                  .AvecTroisPrenoms = true},
                                 AMode);
}

std::string TRequetesVisuEleve::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

std::string TRequetesVisuEleve::PremierPrenomFormatte(const TypeEleve& AEleve) {
  return AEleve.Prenom.empty() ? std::string() : PrenomFormatte(AEleve.Prenom);
}

// Gives 0 for a missing pupil, the same value as for a row whose contact number is 0.
// TelephonePortable and Email test for it before they ask VisuCoordonnees.
uint32_t TRequetesVisuEleve::FicheDIndividu(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? ligne->NumeroCoordonnees : 0;
}

std::string TRequetesVisuEleve::TelephonePortable(uint32_t ANumero, int32_t AForme) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->TelephonePortable(fiche, AForme)
                                    : std::string();
}

std::string TRequetesVisuEleve::Email(uint32_t ANumero) const {
  const uint32_t fiche = FicheDIndividu(ANumero);
  return fiche && VisuCoordonnees() ? VisuCoordonnees()->Email(fiche) : std::string();
}

std::string TRequetesVisuEleve::DateNaissance(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  // A date of 0 means that no birth date is stored, so it must not reach the formatter.
  if (!ligne || ligne->InfoNaissance.Date == 0) return {};
  return DateSystemeVisu(ligne->InfoNaissance.Date);
}

std::string TRequetesVisuEleve::VilleNaissance(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  if (!ligne || !FSources.Villes) return {};
  return FSources.Villes->VilleEtDepartement(ligne->InfoNaissance.NumeroVilleNaissance);
}

std::string TRequetesVisuEleve::Regime(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  if (!ligne || !FSources.Regimes) return {};
  return FSources.Regimes->LibelleRegime(ligne->ScolariteActive.NumeroRegimeEleve, true);
}

std::string TRequetesVisuEleve::AttestationsASSR(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  const bool assr1 = ligne && ligne->ASSR1 == TE_Oui;
  const bool assr2 = ligne && ligne->ASSR2 == TE_Oui;
  // The case of both comes first, because each single test would hold there too. With only ASSR2
  // at TE_Oui the rank is 3, "de l'ASSR 2". A missing pupil leaves both flags false and so gets
  // rank 0, "Aucune".
  const size_t rang = assr1 && assr2 ? 1 : assr1 ? 2 : assr2 ? 3 : 0;
  return ChaineRessource(kTextesEleveVisu[rang]);
}

std::string TRequetesVisuEleve::AttestationPSC1(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? LibelleEtatAttestation(ligne->PSC1) : std::string();
}

std::string TRequetesVisuEleve::LibelleMEF(uint32_t ANumero, bool APrecedente) const {
  const TypeEleve* ligne = Ligne(ANumero);
  if (!ligne || !FSources.MEF) return {};
  // The MEF number comes from one of two schoolings of the same row. It may lead to no MEF row,
  // hence the second null test below.
  const TypeMEF* mef = LigneVisu(*FSources.MEF, APrecedente ? ligne->ScolaritePrecedente.NumeroMEF
                                                            : ligne->ScolariteActive.NumeroMEF);
  return mef ? mef->LibelleLong : std::string();
}

std::string TRequetesVisuEleve::MatieresDEleve(uint32_t ANumero, uint8_t AGenreAnnee,
                                               uint32_t AOrdreMinimum) const {
  if (!Ligne(ANumero) || !FSources.RelationsMatieres || !FSources.Matieres) return {};
  std::string texte;
  bool premiere = true;
  for (uint32_t relation : FSources.RelationsMatieres->RelationsDEleveDepuisOrdre(
           ANumero, static_cast<TypeGenreAnnee>(AGenreAnnee), AOrdreMinimum)) {
    const TypeRelationMatiereEleve* ligne = LigneVisu(*FSources.RelationsMatieres, relation);
    if (!ligne) continue;
    // The flag tells the first label from the others, which a test for an empty text could not do:
    // a missing first subject leaves the text empty but still counts. A missing subject followed
    // by "Latin" gives ", Latin".
    if (!premiere) texte += ", ";
    premiere = false;
    const TypeMatiere* matiere = LigneVisu(*FSources.Matieres, ligne->NumeroMatiere);
    if (matiere) texte += matiere->Libelle;
  }
  return texte;
}

std::string TRequetesVisuEleve::ExamenScolaire(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  if (!ligne || ligne->NumeroExamenScolaire == 0 || !FSources.Examens) return {};
  return FSources.Examens->AbreviationAffichee(ligne->NumeroExamenScolaire);
}

std::string TRequetesVisuEleve::ClassePrecedente(uint32_t ANumero) const {
  const TypeEleve* ligne = Ligne(ANumero);
  return ligne ? ligne->ScolaritePrecedente.NomClasse.str() : std::string();
}

std::string TRequetesVisuEleve::ClasseDeLAnnee(uint32_t ANumero, int32_t AAnnee) const {
  const TypeEleve* ligne = Ligne(ANumero);
  if (!ligne || !FSources.Annee || !FSources.RequetesEleves || !FSources.VisuClasses) return {};
  int32_t annee = 0, mois = 0, jour = 0;
  // Only the calendar year of the school year's first date is used; month and day are decoded
  // because the call returns all three.
  DecoderDate(FSources.Annee->GetPremiereDate(), annee, mois, jour);
  // With a school year that starts in 2023, AAnnee 2022 gives 1 and takes the name stored in the
  // pupil's row. AAnnee 2023 gives 0 and goes on to the lookup below, as do 2021 and earlier.
  if (annee - AAnnee == 1) return ligne->ScolaritePrecedente.NomClasse;
  // The kind is read again after the call: it tells whether the number found belongs to a current
  // class or to a former one. The two are looked up in different tables, so the number means
  // nothing without it.
  TypeGenreClasseHistorique genre = CH_Classe;
  const uint32_t classe = FSources.RequetesEleves->ClasseDEleveDAnnee(ANumero, AAnnee, genre);
  if (classe == 0) return {};
  if (genre == CH_Classe) return FSources.VisuClasses->NomClasse(classe);
  // The table of former classes is tested only here, as the other paths do without it. Without the
  // table or the row the text is empty.
  const TypeClasseHistorique* historique =
      FSources.ClassesHistoriques ? LigneVisu(*FSources.ClassesHistoriques, classe) : nullptr;
  return historique ? historique->Nom : std::string();
}

}  // namespace calvane
