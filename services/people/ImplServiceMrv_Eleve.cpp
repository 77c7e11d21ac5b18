/*
 * Carries out the operations on pupils. Most setters change one field through
 * ModifierChampService, and the Tableau forms repeat the single-pupil method through
 * ModifierTableauService. The wider operations read the row, alter a copy, write it and call peer
 * services inside one transaction, for contact details, accounts, class membership, absences and
 * exam subjects. Entry and exit dates follow a fixed path: they are moved to take in the pupil's
 * marks, written to the row, then handed with the former date to the Tt methods, which bring
 * classes and absences into line. The last methods declare to the invocation layer which
 * parameters hold row numbers.
 */
#include "services/people/ImplServiceMrv_Eleve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/stockage/ResultatBase.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceInternat.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tables/matieres/ServiceRelationMetaMatiereEleve.h"
#include "storage/tables/rencontres/ServiceRencontreDirect.h"

namespace calvane {

namespace {

// The pupils' table is required, hence a reference. Elsewhere in this file TableDeBaseSiPresente
// fetches tables a base may lack, and its pointer is tested before use.
TXiEleve& Eleves(TBaseXi& ABase) {
  return TableDeBase<TXiEleve>(ABase);
}

// The two road-safety certificates from one level; their dates stay.
void AppliquerNiveauASSR(TypeEleve& AEleve, TypeNiveauASSR ANiveau) {
  // A level that does not cover a certificate writes TE_Inconnu, not TE_Non, and does so over
  // whatever was stored. ASSR_Niveau2, for example, gives ASSR1 unknown and ASSR2 yes.
  const bool premier = ANiveau == ASSR_Niveau1 || ANiveau == ASSR_Tous;
  const bool second = ANiveau == ASSR_Niveau2 || ANiveau == ASSR_Tous;
  AEleve.ASSR1 = premier ? TE_Oui : TE_Inconnu;
  AEleve.ASSR2 = second ? TE_Oui : TE_Inconnu;
}

// The pupil's field of each kind of account; none for the kinds a pupil does not hold.
uint32_t TypeEleve::*ChampCompte(TypeGenreAuthentifiant AGenre) {
  // The result is a pointer to member, used as row.*field for both reading and writing, which lets
  // one piece of code serve several kinds of account. A caller that receives its kind from outside
  // has to test for null before using it.
  switch (AGenre) {
    case GAut_Morvex:
      return &TypeEleve::NumeroAuthentifiant;
    case GAut_ENT:
      return &TypeEleve::NumeroAuthentifiantENT;
    case GAut_CAS:
      return &TypeEleve::NumeroAuthentifiantCAS;
    case GAut_IManuel:
      return &TypeEleve::NumeroAuthentifiantIManuel;
    case GAut_ImportENT:
      return &TypeEleve::NumeroAuthentifiantImportENT;
    default:
      return nullptr;
  }
}

// The account queries hang from TBaseXiMrv, so the base is cast first. Another type of base and a
// base without these queries end in the same exception, which lets callers use the reference
// without a test.
TRequetesAuthentifiantEleve& RequetesComptes(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  auto* requetes = base != nullptr ? base->Requetes<TRequetesAuthentifiantEleve>() : nullptr;
  if (requetes == nullptr)
    throw EOperationNonApplicable(
        "Opération non applicable : comptes des élèves sans leurs requêtes");
  return *requetes;
}

// The noreturn mark tells the compiler that CompteExistant does not continue past this call, so
// what follows there can count on a valid account.
[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationImpossible>(
      std::string(TXiAuthentifiant::ClasseStatique().Nom), "")));
}

// The parameters named for every pupil operation that has them.
constexpr std::pair<std::string_view, std::string_view> kParametresEleve[] = {
    {"ANumeroEleve", "ANumeroEleve"},
    {"ATableauEleves", "ATableauEleves.Elements"},
    {"ANumeroCree", "ANumeroCree"},
};

// The parameters that travel as whole rows.
const TParametreNumeroEleve kArticlesEleve[] = {
    {"CreerSurModeleAvecCoordonnees", "AEleve", "Eleve"},
    {"CreerSurModeleAvecCoordonnees", "ACoordonnees", "Coordonnees"},
    {"ModifierSurModele", "AEleve", "Eleve"},
    {"ModifierSurModeleAvecCoordonnees", "AEleve", "Eleve"},
    {"ModifierSurModeleAvecCoordonnees", "ACoordonnees", "Coordonnees"},
    {"ModifierSurModeleAvecCoordonneesEtAuthentifiants", "AEleve", "Eleve"},
    {"ModifierSurModeleAvecCoordonneesEtAuthentifiants", "ACoordonnees", "Coordonnees"},
    {"ModifierSurModeleAvecCoordonneesEtAuthentifiants", "AAuthentifiant", "Authentifiant"},
    {"ModifierSurModeleAvecCoordonneesEtAuthentifiants", "AAuthentifiantCAS", "Authentifiant"},
    {"ModifierSurModeleAvecCoordonneesEtAuthentifiants", "AAuthentifiantENT", "Authentifiant"},
    {"ModifierAuthentifiantImportENT", "AAuthentifiantImportENT", "Authentifiant"},
};

// The other row-number parameters, by operation.
const TParametreNumeroEleve kAutresNumerosEleve[] = {
    // The former pupils' numbers are declared as pupils' ones, as the peer declares them.
    {"ReintegrerLesAnciensEleves", "ATableauElevesHistoriques.Elements", "Eleve"},
    {"CreerDansClasse", "ANumeroClasse", "Classe"},
    {"CreerDelegue", "ANumeroClasse", "Classe"},
    {"ModifierAvisChefDEtablissement", "ANumeroAvisChefDEtablissement", "AvisChefDEtablissement"},
    {"ModifierAvisChefDEtablissementTableau", "ANumeroAvisChefDEtablissement",
     "AvisChefDEtablissement"},
    {"ModifierCivilite", "ANumeroCivilite", "Civilite"},
    {"ModifierCiviliteTableau", "ANumeroCivilite", "Civilite"},
    {"ModifierCoordonnees", "ANumeroCoordonnees", "Coordonnees"},
    {"ModifierDernierEtablissement", "ANumeroEtablissement", "Etablissement"},
    {"ModifierDernierEtablissementTableau", "ANumeroEtablissement", "Etablissement"},
    {"ModifierEtablissementAnneePrecedente", "ANumeroEtablissement", "Etablissement"},
    {"ModifierEtablissementAnneePrecedenteTableau", "ANumeroEtablissement", "Etablissement"},
    {"ModifierDossierMedical", "ANumeroDossierMedical", "DossierMedical"},
    {"ModifierEleveGEP", "ANumeroEleveGEP", "EleveGEP"},
    {"ModifierEleveGEPTableau", "ANumeroEleveGEP", "EleveGEP"},
    {"ModifierExamenScolaire", "ANumeroExamenScolaire", "ExamenScolaire"},
    {"ModifierExamenScolaireTableau", "ANumeroExamenScolaire", "ExamenScolaire"},
    {"ModifierMEFScolariteActive", "ANumeroMEF", "MEF"},
    {"ModifierMEFScolariteActiveTableau", "ANumeroMEF", "MEF"},
    {"ModifierMEFScolaritePrecedente", "ANumeroMEF", "MEF"},
    {"ModifierMEFScolaritePrecedenteTableau", "ANumeroMEF", "MEF"},
    {"ModifierMotifDeSortie", "ANumeroMotifDeSortie", "MotifDeSortie"},
    {"ModifierMotifDeSortieTableau", "ANumeroMotifDeSortie", "MotifDeSortie"},
    {"ModifierCompagnieAssurance", "ANumeroCompagnieAssurance", "CompagnieAssurance"},
    {"ModifierCompagnieAssuranceTableau", "ANumeroCompagnieAssurance", "CompagnieAssurance"},
    {"ModifierMutuelle", "ANumeroMutuelle", "Mutuelle"},
    {"ModifierMutuelleTableau", "ANumeroMutuelle", "Mutuelle"},
    {"ModifierRaisonNonCotisationMutuelle", "ANumeroRaisonNonCotisationMutuelle",
     "RaisonNonCotisationMutuelle"},
    {"ModifierRaisonNonCotisationMutuelleTableau", "ANumeroRaisonNonCotisationMutuelle",
     "RaisonNonCotisationMutuelle"},
    {"ModifierPaysNationalite", "ANumeroPaysNat", "Pays"},
    {"ModifierPaysNationaliteTableau", "ANumeroPaysNat", "Pays"},
    {"ModifierPays", "ANumeroPays", "Pays"},
    {"ModifierPaysTableau", "ANumeroPays", "Pays"},
    {"ModifierPaysNaissance", "ANumeroPays", "Pays"},
    {"ModifierPaysNaissanceTableau", "ANumeroPays", "Pays"},
    {"ModifierNumeroDefautEtablissementBase", "ANumeroEtablissementBase", "EtablissementBase"},
    {"ModifierDefautEtablissementBaseTableau", "ANumeroEtablissementBase", "EtablissementBase"},
    {"TransfererDEtablissementsVersEtablissement", "ANumeroEtablissementDest", "EtablissementBase"},
    {"TransfererDEtablissementsVersEtablissement", "ATableauEtablissements.Elements",
     "EtablissementBase"},
    {"ModifierProvenance", "ANumeroProvenance", "Provenance"},
    {"ModifierProvenanceTableau", "ANumeroProvenance", "Provenance"},
    {"ModifierRegimeEleve", "ANumeroRegimeEleve", "RegimeEleve"},
    {"ModifierRegimeTableau", "ANumeroRegimeEleve", "RegimeEleve"},
    {"ModifierRegimeSortie", "ANumeroRegimeSortie", "RegimeSortie"},
    {"ModifierRegimeSortieTableau", "ANumeroRegimeSortie", "RegimeSortie"},
    {"ModifierStatutEleveScolariteActive", "ANumeroStatutEleve", "StatutEleve"},
    {"ModifierStatutEleveScolariteActiveTableau", "ANumeroStatutEleve", "StatutEleve"},
    {"ModifierStatutEleveScolaritePrecedente", "ANumeroStatutEleve", "StatutEleve"},
    {"ModifierStatutEleveScolaritePrecedenteTableau", "ANumeroStatutEleve", "StatutEleve"},
    {"ModifierVille", "ANumeroVille", "Ville"},
    {"ModifierVilleNaissance", "ANumeroVille", "Ville"},
    {"ModifierVilleNaissanceTableau", "ANumeroVille", "Ville"},
    {"TtSurChangementAnneeScolaire", "APartiesEnErreur.Elements.NumeroPartie", "PartieDeClasse"},
    {"TtTableauSurChangementAnneeScolaire",
     "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", "PartieDeClasse"},
    {"DetacherDuResponsable", "ANumeroResponsable", "Responsable"},
    {"ModifierNumeroFiliere", "ANumeroFiliere", "Filiere"},
    {"ModifierNumeroFiliereTableau", "ANumeroFiliere", "Filiere"},
    {"ModifierNumerosBourses", "ATableauBoursesAAjouter.Elements", "Bourse"},
    {"ModifierNumerosBourses", "ATableauBoursesAEnlever.Elements", "Bourse"},
};

// The pointer is null when the base does not have the table; the name stays in the pair either
// way.
template <class X>
std::pair<std::string_view, TXiClientServeur_*> TableNommee(TBaseXi& ABase, std::string_view ANom) {
  return {ANom, TableDeBaseSiPresente<X>(ABase)};
}

}  // namespace

// Builds the list in two parts: the common parameters, found by scanning the interface, then the
// fixed table of the others. A method with a parameter ATableauEleves yields the entry method,
// ATableauEleves.Elements, Eleve. A new operation that uses the common names is therefore covered
// without an edit, while any other row number has to be added to kAutresNumerosEleve.
std::vector<TParametreNumeroEleve> NumerosArticlesServiceEleve() {
  std::vector<TParametreNumeroEleve> numeros;
  for (const TMethodeTable& methode : IServiceEleve::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres)
      for (const auto& [nom, chemin] : kParametresEleve)
        if (parametre.Nom == nom) numeros.push_back({methode.Nom, std::string(chemin), "Eleve"});
  for (const TParametreNumeroEleve& autre : kAutresNumerosEleve) numeros.push_back(autre);
  return numeros;
}

// Changes the state and leaves DateAPER alone whatever the new state is. APS behaves the same way,
// unlike ASSR1, ASSR2 and PSC1 below, whose date is erased with the certificate.
void TServiceEleve::ModifierAPER(uint32_t ANumeroEleve, Type3Etats AAPER) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.APER = AAPER; }, true);
}

// Pattern of the list forms in this file: the single-pupil method is run for the numbers of the
// list, so both forms share its checks and side effects, and the option tells
// ModifierTableauService how to treat a failure. A change to the single method thus reaches its
// list form too.
TRef<IResultat> TServiceEleve::ModifierAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   Type3Etats AAPER,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierAPER(AEleve, AAPER); });
}

void TServiceEleve::ModifierDateAPER(uint32_t ANumeroEleve, TDateTime ADateAPER) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.DateAPER = ADateAPER; },
      true);
}

TRef<IResultat> TServiceEleve::ModifierDateAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       TDateTime ADateAPER,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDateAPER(AEleve, ADateAPER); });
}

void TServiceEleve::ModifierAPS(uint32_t ANumeroEleve, Type3Etats AAPS) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.APS = AAPS; }, true);
}

TRef<IResultat> TServiceEleve::ModifierAPSTableau(const std::vector<uint32_t>& ATableauEleves,
                                                  Type3Etats AAPS,
                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierAPS(AEleve, AAPS); });
}

// Writes the date without looking at the APS state, so a caller that records a new certificate
// makes both calls.
void TServiceEleve::ModifierDateAPS(uint32_t ANumeroEleve, TDateTime ADateAPS) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.DateAPS = ADateAPS; },
      true);
}

TRef<IResultat> TServiceEleve::ModifierDateAPSTableau(const std::vector<uint32_t>& ATableauEleves,
                                                      TDateTime ADateAPS,
                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDateAPS(AEleve, ADateAPS); });
}

void TServiceEleve::ModifierASSR1(uint32_t ANumeroEleve, Type3Etats AASSR1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.ASSR1 = AASSR1;
        // A certificate that is not held keeps no date: TE_Non and TE_Inconnu both reset it to 0.
        // With TE_Oui the stored date stays, and ModifierDateASSR1 sets it separately.
        if (AASSR1 != TE_Oui) AEleve.DateASSR1 = 0;
      },
      false);
}

TRef<IResultat> TServiceEleve::ModifierASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                    Type3Etats AASSR1,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierASSR1(AEleve, AASSR1); });
}

// Same rule as for the first certificate, applied to the second one alone: ASSR1 and its date are
// not read or changed.
void TServiceEleve::ModifierASSR2(uint32_t ANumeroEleve, Type3Etats AASSR2) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.ASSR2 = AASSR2;
        if (AASSR2 != TE_Oui) AEleve.DateASSR2 = 0;
      },
      false);
}

TRef<IResultat> TServiceEleve::ModifierASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                    Type3Etats AASSR2,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierASSR2(AEleve, AASSR2); });
}

void TServiceEleve::ModifierPSC1(uint32_t ANumeroEleve, Type3Etats APSC1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.PSC1 = APSC1;
        // The date goes with the certificate here as well, so a caller setting both should write
        // the state first and the date after.
        if (APSC1 != TE_Oui) AEleve.DatePSC1 = 0;
      },
      false);
}

TRef<IResultat> TServiceEleve::ModifierPSC1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                   Type3Etats APSC1,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierPSC1(AEleve, APSC1); });
}

// Does not turn the certificate to TE_Oui. The order of calls matters: a later ModifierASSR1 with
// any state other than TE_Oui puts this date back to 0.
void TServiceEleve::ModifierDateASSR1(uint32_t ANumeroEleve, TDateTime ADateASSR1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.DateASSR1 = ADateASSR1; }, false);
}

TRef<IResultat> TServiceEleve::ModifierDateASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                        TDateTime ADateASSR1,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDateASSR1(AEleve, ADateASSR1); });
}

void TServiceEleve::ModifierDateASSR2(uint32_t ANumeroEleve, TDateTime ADateASSR2) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.DateASSR2 = ADateASSR2; }, false);
}

TRef<IResultat> TServiceEleve::ModifierDateASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                        TDateTime ADateASSR2,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDateASSR2(AEleve, ADateASSR2); });
}

void TServiceEleve::ModifierDatePSC1(uint32_t ANumeroEleve, TDateTime ADatePSC1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.DatePSC1 = ADatePSC1; },
      false);
}

TRef<IResultat> TServiceEleve::ModifierDatePSC1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                       TDateTime ADatePSC1,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDatePSC1(AEleve, ADatePSC1); });
}

// Repeating the year is held in the current schooling; ScolaritePrecedente is a separate part of
// the row and keeps its content.
void TServiceEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.ScolariteActive.Redoublant = ARedoublant; }, false);
}

TRef<IResultat> TServiceEleve::ModifierRedoublantTableau(
    const std::vector<uint32_t>& ATableauEleves, bool ARedoublant,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierRedoublant(AEleve, ARedoublant); });
}

// Rewrites both certificates in one change. A pupil taken from ASSR_Tous to ASSR_Niveau1 keeps
// ASSR1 at yes and sees ASSR2 fall to unknown, while both dates remain, which differs from what
// ModifierASSR2 does.
void TServiceEleve::ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AppliquerNiveauASSR(AEleve, ANiveauASSR); }, false);
}

TRef<IResultat> TServiceEleve::ModifierNiveauASSRTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeNiveauASSR ANiveauASSR,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierNiveauASSR(AEleve, ANiveauASSR); });
}

// The training reference is checked before the pupil's row is touched, so an unknown number throws
// and leaves the pupil as it was. The same order is kept by the other setters here that verify a
// reference.
void TServiceEleve::ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
  TableDeBase<TXiMEF>(Base()).VerifierArticleExiste(ANumeroMEF, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.ScolariteActive.NumeroMEF = ANumeroMEF; });
}

TRef<IResultat> TServiceEleve::ModifierMEFScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMEF,
    TypeOptionOperationTableau AOption) {
  // The check of ANumeroMEF sits in the single-pupil method and is therefore repeated for the
  // pupils of the list. A wrong number shows up as a failure on a pupil, handled according to
  // AOption.
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierMEFScolariteActive(AEleve, ANumeroMEF);
  });
}

// Twin of the method above for the previous year. ScolariteActive and ScolaritePrecedente have the
// same kind of fields, so the member named in the lambda is what separates the two operations.
void TServiceEleve::ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
  TableDeBase<TXiMEF>(Base()).VerifierArticleExiste(ANumeroMEF, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.NumeroMEF = ANumeroMEF;
  });
}

TRef<IResultat> TServiceEleve::ModifierMEFScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMEF,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierMEFScolaritePrecedente(AEleve, ANumeroMEF);
  });
}

// Checked against the TXiStatutEleve table and written to the current schooling; the method below
// does the same for the previous one.
void TServiceEleve::ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve,
                                                       uint32_t ANumeroStatutEleve) {
  TableDeBase<TXiStatutEleve>(Base()).VerifierArticleExiste(ANumeroStatutEleve, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.NumeroStatutEleve = ANumeroStatutEleve;
  });
}

TRef<IResultat> TServiceEleve::ModifierStatutEleveScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierStatutEleveScolariteActive(AEleve, ANumeroStatutEleve);
  });
}

void TServiceEleve::ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve,
                                                           uint32_t ANumeroStatutEleve) {
  TableDeBase<TXiStatutEleve>(Base()).VerifierArticleExiste(ANumeroStatutEleve, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.NumeroStatutEleve = ANumeroStatutEleve;
  });
}

TRef<IResultat> TServiceEleve::ModifierStatutEleveScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierStatutEleveScolaritePrecedente(AEleve, ANumeroStatutEleve);
  });
}

// This date describes the schooling and has no effect beyond the row written here. The date of
// entry into the establishment is another field, whose setter also rearranges classes and groups.
void TServiceEleve::ModifierDateDebutScolariteActive(uint32_t ANumeroEleve,
                                                     TDateTime ADateDebutScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.DateDebutScolarite = ADateDebutScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateDebutScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateDebutScolariteActive(AEleve, ADateDebutScolarite);
  });
}

void TServiceEleve::ModifierDateFinScolariteActive(uint32_t ANumeroEleve,
                                                   TDateTime ADateFinScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.DateFinScolarite = ADateFinScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateFinScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateFinScolariteActive(AEleve, ADateFinScolarite);
  });
}

// Writes the previous schooling, again without touching entry or exit dates.
void TServiceEleve::ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve,
                                                         TDateTime ADateDebutScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.DateDebutScolarite = ADateDebutScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateDebutScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateDebutScolaritePrecedente(AEleve, ADateDebutScolarite);
  });
}

void TServiceEleve::ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve,
                                                       TDateTime ADateFinScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.DateFinScolarite = ADateFinScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateFinScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateFinScolaritePrecedente(AEleve, ADateFinScolarite);
  });
}

// Last year's class is kept as text and not as a row number, so there is no table to check it
// against.
void TServiceEleve::ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve,
                                                         const std::string& ANomClasse) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.NomClasse = ANomClasse;
  });
}

TRef<IResultat> TServiceEleve::ModifierNomClasseScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, const std::string& ANomClasse,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierNomClasseScolaritePrecedente(AEleve, ANomClasse);
  });
}

// Stored within the previous schooling. ModifierDernierEtablissement writes another field,
// directly on the pupil, though both numbers refer to the same table of establishments.
void TServiceEleve::ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve,
                                                         uint32_t ANumeroEtablissement) {
  TableDeBase<TXiEtablissement>(Base()).VerifierArticleExiste(ANumeroEtablissement, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.NumeroEtablissement = ANumeroEtablissement;
  });
}

TRef<IResultat> TServiceEleve::ModifierEtablissementAnneePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierEtablissementAnneePrecedente(AEleve, ANumeroEtablissement);
  });
}

// The reference is to TXiEtablissement, not to the base's own sites in TXiEtablissementBase, which
// ModifierNumeroDefautEtablissementBase uses.
void TServiceEleve::ModifierDernierEtablissement(uint32_t ANumeroEleve,
                                                 uint32_t ANumeroEtablissement) {
  TableDeBase<TXiEtablissement>(Base()).VerifierArticleExiste(ANumeroEtablissement, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDernierEtablissement = ANumeroEtablissement;
  });
}

TRef<IResultat> TServiceEleve::ModifierDernierEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDernierEtablissement(AEleve, ANumeroEtablissement);
  });
}

void TServiceEleve::ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) {
  TableDeBase<TXiProvenance>(Base()).VerifierArticleExiste(ANumeroProvenance, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroProvenance = ANumeroProvenance; });
}

TRef<IResultat> TServiceEleve::ModifierProvenanceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroProvenance,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierProvenance(AEleve, ANumeroProvenance);
  });
}

// Zero is a normal argument: the exit operations below call this method with 0 to remove the
// reason when the exit date is cleared. The flag true given to the check goes with that use.
void TServiceEleve::ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) {
  TableDeBase<TXiMotifDeSortie>(Base()).VerifierArticleExiste(ANumeroMotifDeSortie, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroMotifDeSortie = ANumeroMotifDeSortie;
  });
}

TRef<IResultat> TServiceEleve::ModifierMotifDeSortieTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMotifDeSortie,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierMotifDeSortie(AEleve, ANumeroMotifDeSortie);
  });
}

// No check of its own: the stored table refuses a civility that is not one of its rows.
void TServiceEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroCivilite = ANumeroCivilite; });
}

TRef<IResultat> TServiceEleve::ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t ANumeroCivilite,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierCivilite(AEleve, ANumeroCivilite);
  });
}

// Attaches an existing medical file by its number; the file is checked first and its content is
// not changed here.
void TServiceEleve::ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) {
  TableDeBase<TXiDossierMedical>(Base()).VerifierArticleExiste(ANumeroDossierMedical, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDossierMedical = ANumeroDossierMedical;
  });
}

// The insurer itself is not checked: deleting one clears its pupils through here.
void TServiceEleve::ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.NumeroMutuelle = ANumeroMutuelle; }, true);
}

TRef<IResultat> TServiceEleve::ModifierMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t ANumeroMutuelle,
                                                       TypeOptionOperationTableau AOption) {
  // The whole run, list included, is handed to EnTransactionSiAnnulation together with the option,
  // instead of being run directly as in the plain list forms. The option is passed twice because
  // the inner loop needs it too.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
      ModifierMutuelle(AEleve, ANumeroMutuelle);
    });
  });
}

// A reason for paying nothing means the pupil does not contribute.
void TServiceEleve::ModifierRaisonNonCotisationMutuelle(
    uint32_t ANumeroEleve, uint32_t ANumeroRaisonNonCotisationMutuelle) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.NumeroRaisonNonCotisationMutuelle = ANumeroRaisonNonCotisationMutuelle;
        // Works in one direction only: reason 3 sets the contribution to TE_Non, and going back to
        // 0 afterwards leaves TE_Non in place. A caller that removes the reason has to set the
        // contribution itself if it should change.
        if (ANumeroRaisonNonCotisationMutuelle != 0) AEleve.CotisationMutuelle = TE_Non;
      },
      true);
}

TRef<IResultat> TServiceEleve::ModifierRaisonNonCotisationMutuelleTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRaisonNonCotisationMutuelle,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
      ModifierRaisonNonCotisationMutuelle(AEleve, ANumeroRaisonNonCotisationMutuelle);
    });
  });
}

// Writes a single field, yet inside its own transaction. Transactions are opened inside one
// another all through this file, since operations call each other and each can also be called
// alone.
void TServiceEleve::ModifierOptionHistoireDesArts(uint32_t ANumeroEleve,
                                                  bool AOptionHistoireDesArts) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
      AEleve.OptionHistoireDesArts = AOptionHistoireDesArts;
    });
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierOptionHistoireDesArtsTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AOptionHistoireDesArts,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierOptionHistoireDesArts(AEleve, AOptionHistoireDesArts);
  });
}

// Both the check of the course and the write happen inside the transaction; a refused number
// leaves it by exception before the pupil is changed.
void TServiceEleve::ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiFiliere>(Base()).VerifierArticleExiste(ANumeroFiliere, true);
    ModifierChampService(
        *this, Eleves(Base()), ANumeroEleve,
        [&](TypeEleve& AEleve) { AEleve.NumeroFiliere = ANumeroFiliere; }, true);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierNumeroFiliereTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroFiliere,
    TypeOptionOperationTableau AOption) {
  // The transaction covers the whole list whatever AOption says, and the transactions opened for
  // the single pupils nest inside it.
  return EnTransaction([&]() -> TRef<IResultat> {
    return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
      ModifierNumeroFiliere(AEleve, ANumeroFiliere);
    });
  });
}

// Shared path of the two ways to change a day's meals. ARepas receives the meals stored for that
// day and returns the new ones, so one caller can replace the day and another can switch a single
// meal. The pupil's row and the planned absences change in the same transaction; otherwise a
// failure could leave absences planned for meals the pupil no longer takes.
void TServiceEleve::ModifierRepasJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                      const std::function<TypeRepasEleve(TypeRepasEleve)>& ARepas,
                                      bool ASupprimerPrevisionnelAbsenceRepas) {
  // The row holds seven days: a peer's day past them would be written outside the week.
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    // The function is given the value just read inside the transaction, so switching one meal
    // starts from the current state of the other.
    const TypeRepasEleve repas = ARepas(eleve.RegimeHebdomadaire[ANumeroJour]);
    eleve.RegimeHebdomadaire[ANumeroJour] = repas;
    eleves.Modifier(ANumeroEleve, eleve);
    // Comes after the write and is given the new meals: it deals with the meals missing from that
    // set.
    if (ASupprimerPrevisionnelAbsenceRepas)
      SupprimerAbsencesRepasPrevues(ANumeroEleve, ANumeroJour, repas);
    return {};
  });
}

// Removes the planned absences from meals the pupil stops taking on one weekday, from today on. If
// ARepas holds midday alone, midday is passed over and just the evening is treated. Past rows are
// out of reach because the search starts at today's date.
void TServiceEleve::SupprimerAbsencesRepasPrevues(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                                  TypeRepasEleve ARepas) {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceRepas>(Base());
  if (!absences) return;
  // FMaintenant, when set, replaces the system clock, which makes the result of this method
  // reproducible for a chosen moment.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // floor drops the time of day, since the fractional part of a TDateTime is the time; the day is
  // then brought within the school year.
  const TDateTime date =
      ParametresDeBase<TParametresAnnee>(Base()).DateBorneeDansAnnee(std::floor(maintenant));
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
  auto& controles = TableDeBase<TXiControleDemiPension>(Base());
  std::vector<uint32_t> aSupprimer;
  for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
    if (ARepas & RepasDe(repas)) continue;
    const TypeGenreRepasEleve autre = repas == RepasMidi ? RepasSoir : RepasMidi;
    // None once the meal of that date is locked.
    if (controles.EstVerrouille(repas, date)) continue;
    for (const uint32_t absence :
         absences->AbsencesRepasPrevuesDEleveAuRepas(ANumeroEleve, repas, date)) {
      const TypeAbsenceRepas& ligne = absences->Donnees(absence);
      // The query covers all weekdays from the date on, so rows of other days are dropped here.
      // The index is signed and the day is converted to match: a negative index equals no day from
      // 0 to 6.
      if (grille.IndiceJourDeDate(ligne.DateRepas) != static_cast<int32_t>(ANumeroJour)) continue;
      TypeSetEtatAbsenceRepas etat = ligne.GenreAbsenceRepas[repas];
      // One row holds the states of both meals, so it may go only if this meal has nothing beyond
      // EAR_Prevue and the other is empty. Take a row planned for both meals when both are
      // dropped: the midday pass finds the evening filled and clears midday's flag; the evening
      // pass then finds midday empty and marks the row for deletion.
      if (etat == TypeSetEtatAbsenceRepas{EAR_Prevue} && ligne.GenreAbsenceRepas[autre].Vide()) {
        // Deletion waits until the loops are over, so no row disappears while the lists are being
        // read.
        aSupprimer.push_back(absence);
        continue;
      }
      // Other states of the meal are kept: only the planned flag leaves the set, and the row stays
      // for what it still records.
      etat.Exclure(EAR_Prevue);
      ServiceDe<IServiceAbsenceRepas>(*this)->ModifierGenresRepas(absence, repas, etat);
    }
  }
  // The marked rows go in one call that is cancelled as a whole on error; with nothing marked the
  // service is not asked at all.
  if (!aSupprimer.empty())
    ServiceDe<IServiceAbsenceRepas>(*this)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
}

// Replaces the day's meals outright: the lambda ignores the stored value it is handed. The day's
// range is checked in ModifierRepasJour.
void TServiceEleve::ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                            uint32_t ANumeroJour,
                                            bool ASupprimerPrevisionnelAbsenceRepas) {
  ModifierRepasJour(
      ANumeroEleve, ANumeroJour, [&](TypeRepasEleve) { return ARegimeQuotidien; },
      ASupprimerPrevisionnelAbsenceRepas);
}

TRef<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeRepasEleve ARegimeQuotidien,
    uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas,
    TypeOptionOperationTableau AOption) {
  // Checked before the loop although the single-pupil path checks it as well: a wrong day is then
  // refused once for the whole call, even with an empty list, instead of once per pupil under
  // AOption.
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRegimeQuotidien(AEleve, ARegimeQuotidien, ANumeroJour,
                            ASupprimerPrevisionnelAbsenceRepas);
  });
}

// Switches one meal and leaves the other. For a day with both meals, the evening with APris false
// leaves midday alone; the evening with APris true changes nothing. ARepas must be one of the two
// kinds tested, because RepasDe turns it into the bit that is set or cleared.
void TServiceEleve::ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                        TypeGenreRepasEleve ARepas, bool APris,
                                        bool ASupprimerPrevisionnelAbsenceRepas) {
  if (ARepas != RepasMidi && ARepas != RepasSoir)
    throw EArgumentInvalide("Repas invalide : " + std::to_string(ARepas));
  ModifierRepasJour(
      ANumeroEleve, ANumeroJour,
      [&](TypeRepasEleve ARepasJour) {
        // The cast brings the result of the bit operation back to the type stored for the day.
        return static_cast<TypeRepasEleve>(APris ? ARepasJour | RepasDe(ARepas)
                                                 : ARepasJour & ~RepasDe(ARepas));
      },
      ASupprimerPrevisionnelAbsenceRepas);
}

TRef<IResultat> TServiceEleve::ModifierRepasDuJourTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
    bool APris, bool ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) {
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRepasDuJour(AEleve, ANumeroJour, ARepas, APris, ASupprimerPrevisionnelAbsenceRepas);
  });
}

// Moves an entry date back so that no mark falls before it. With an entry on day 110 and a first
// mark on day 104, the date becomes 104; the date is never moved later. A date of 0 or less means
// no entry date and is left as it is, and a base without a marks table leaves the date alone too.
void TServiceEleve::AjusterDateEntreeSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate) {
  if (ADate <= 0) return;
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  if (notes == nullptr) return;
  // The search runs from the first day of the school year to the eve of the entry date, since
  // marks on or after that date are already inside it.
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(Base()).GetPremiereDate();
  // Absences and ungraded marks do not count: they hold no mark to keep inside the dates.
  const TDateTime note = notes->DatePremiereNoteDeLEleve(ANumeroEleve, premiere, ADate - 1);
  // A result that is not positive means no mark was found in the range.
  if (note > 0 && note < ADate) ADate = note;
}

// Brings classes and groups into line with a new entry date. Say the first day in a class is 100.
// An entry moved from 100 to 90 extends the class and groups of day 100 over days 90 to 99. An
// entry moved to 110 assigns class 0, that is no class, up to day 109. The caller must already
// have stored the date: this method does not write it.
void TServiceEleve::TtSurEntreeEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateEntree,
                                             TDateTime ADateEntree,
                                             bool ARepercuterAuxRessourcesDeLEleve) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TBaseXiMrv* base = dynamic_cast<TBaseXiMrv*>(&Base());
  TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
  // The dates of class membership come from these queries; without them there is nothing to
  // compare with, so the method ends after checking that the pupil exists.
  if (requetes == nullptr) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TDateTime premiere = requetes->PremiereDateDeClasse(ANumeroEleve, annee.GetPremiereDate(),
                                                              annee.GetDerniereDate());
    const TRef<IServiceGestionRessourcesDeleve> ressources =
        ServiceDe<IServiceGestionRessourcesDeleve>(*this);
    TIntervalDatetimeDynArray ajoutees;
    // The extension applies only if the former entry was exactly the first day in a class. When
    // the two already differed, the gap existed before this change and is not filled; the second
    // branch then clears what precedes the new date.
    if (ADateEntree < premiere && AAncienneDateEntree == premiere) {
      // The caller did not ask for the resources to follow, so the days gained at the start stay
      // without a class.
      if (!ARepercuterAuxRessourcesDeLEleve) return {};
      const uint32_t classe = requetes->ClasseDEleveALaDate(ANumeroEleve, premiere);
      // The groups of the first day are collected before the class is assigned, so the list
      // reflects the membership as it stood before this change.
      std::vector<uint32_t> parties;
      for (const uint32_t partie : requetes->PartiesDEleveALaDate(ANumeroEleve, 0, premiere))
        parties.push_back(partie);
      ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, classe, ADateEntree,
                                                       premiere - 1, true, false, false, ajoutees);
      // Groups follow once the class covers the days, up to the eve of the first day. A group that
      // refuses the pupil does not stop the others, as OOT_ContinuerSiErreur asks.
      if (!parties.empty())
        ressources->AffecterLEleveAuxPartiesEntreLesDates(ANumeroEleve, parties, ADateEntree,
                                                          premiere - 1, false, false, true, true,
                                                          true, OOT_ContinuerSiErreur);
    } else if (ADateEntree > 0) {
      // Class 0 from date 0 to the eve of the entry takes the pupil out of classes for that
      // period. An entry date of 0 does not come here, so clearing the date removes nothing.
      ressources->AffecterLEleveALaClasseEntreLesDates(
          ANumeroEleve, 0, 0, ADateEntree - 1, ADateEntree < premiere, false, false, ajoutees);
    }
    return {};
  });
}

// The former date is saved before the row changes because the follow-up has to compare both. The
// date is adjusted in a local copy, so the caller does not learn from its argument that marks
// moved it; the stored row holds the date retained.
void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t ANumeroEleve,
                                                    TDateTime ADateEntreeEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    const TDateTime ancienne = eleve.DateEntreeEtablissement;
    TDateTime date = ADateEntreeEtablissement;
    AjusterDateEntreeSelonNotes(ANumeroEleve, date);
    eleve.DateEntreeEtablissement = date;
    eleves.Modifier(ANumeroEleve, eleve);
    TtSurEntreeEtablissement(ANumeroEleve, ancienne, date, ARepercuterAuxRessourcesDeLEleve);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateEntreeEtablissement,
    bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateEntreeEtablissement(AEleve, ADateEntreeEtablissement,
                                    ARepercuterAuxRessourcesDeLEleve);
  });
}

// Replaces the whole row by the caller's one, then carries out the effects the flags ask for.
// AEleve is also an output: its Ident is overwritten, and its entry and exit dates may be moved to
// take in the marks. Order matters: accounts and history are checked and dates adjusted before the
// write, and classes and absences follow it, because those steps work from the stored pupil.
void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                      bool ATenterDeRestaurer, bool AGererSortieEtablissement,
                                      bool AReintegrerEleveDansderniereClasse,
                                      bool AGererEntreeEtablissement,
                                      bool AReintegrerEleveDansPremiereClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve stocke;
    eleves.LireArticle(ANumeroEleve, stocke);
    // Accounts change only through their own operations.
    if (AEleve.NumeroAuthentifiant != stocke.NumeroAuthentifiant ||
        AEleve.NumeroAuthentifiantENT != stocke.NumeroAuthentifiantENT ||
        AEleve.NumeroAuthentifiantCAS != stocke.NumeroAuthentifiantCAS)
      throw EArgumentInvalide("Modification illicite");
    // Runs before the write with the former and the new contact row, so the service sees the
    // change while the former number is still known.
    ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangement(stocke.NumeroCoordonnees,
                                                              AEleve.NumeroCoordonnees, true);
    if (ATenterDeRestaurer)
      RestaurerHistoriqueEleve(ANumeroEleve, AEleve.Nom, AEleve.InfoNaissance.Date, AEleve.Prenom);
    // The identifier belongs to the stored row; whatever the caller put there is replaced.
    AEleve.Ident = stocke.Ident;
    if (AGererEntreeEtablissement)
      AjusterDateEntreeSelonNotes(ANumeroEleve, AEleve.DateEntreeEtablissement);
    if (AGererSortieEtablissement)
      AjusterDateSortieSelonNotes(ANumeroEleve, AEleve.DateSortieEtablissement);
    eleves.Modifier(ANumeroEleve, AEleve);
    // The entry's effects run only if the date really changed and the pupil has no exit date or
    // one after the former entry. With a former entry on day 50 and an exit on day 40, they are
    // skipped. The comparison uses the adjusted date, so a change undone by the marks counts as
    // none.
    if (AGererEntreeEtablissement &&
        AEleve.DateEntreeEtablissement != stocke.DateEntreeEtablissement &&
        (AEleve.DateSortieEtablissement == 0 ||
         AEleve.DateSortieEtablissement > stocke.DateEntreeEtablissement))
      TtSurEntreeEtablissement(ANumeroEleve, stocke.DateEntreeEtablissement,
                               AEleve.DateEntreeEtablissement, AReintegrerEleveDansPremiereClasse);
    if (AGererSortieEtablissement &&
        AEleve.DateSortieEtablissement != stocke.DateSortieEtablissement) {
      // The last argument is false: this path does not remove absences after the exit.
      // ModifierDateSortieEtablissement lets its caller choose.
      TtSurSortieEtablissement(ANumeroEleve, stocke.DateSortieEtablissement,
                               AEleve.DateSortieEtablissement, AReintegrerEleveDansderniereClasse,
                               false);
      // Without an exit date a reason for leaving has no meaning, so it is reset. This is done
      // after the write, which may have stored one supplied in AEleve.
      if (AEleve.DateSortieEtablissement == 0) ModifierMotifDeSortie(ANumeroEleve, 0);
    }
    return {};
  });
}

// The row is read twice on purpose: the first read supplies the former contact number for
// FaireSurChangement, the second one the row that is finally written. Writing the first copy could
// bring back values changed in between.
void TServiceEleve::ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees,
                                        bool AAvecSuppression) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangement(eleve.NumeroCoordonnees,
                                                              ANumeroCoordonnees, AAvecSuppression);
    // The deletion of the former row may have written the pupil: read it again.
    eleves.LireArticle(ANumeroEleve, eleve);
    eleve.NumeroCoordonnees = ANumeroCoordonnees;
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// Common path of the contact setters. AExistante changes an existing contact row through its
// service; ANouvelle fills a new default row when the pupil has none. AAppliquerSurNouvelle also
// runs AExistante on the row just created, for changes that the plain fields cannot express.
void TServiceEleve::ModifierCoordonneeEleve(
    uint32_t ANumeroEleve, const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistante,
    const std::function<void(TypeCoordonnees&)>& ANouvelle, bool AAppliquerSurNouvelle) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceCoordonnees> service = ServiceDe<IServiceCoordonnees>(*this);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
    // A number whose row no longer exists is treated like no number: a new row is created and its
    // number replaces the old one.
    if (eleve.NumeroCoordonnees != 0 && coordonnees.ArticleExiste(eleve.NumeroCoordonnees)) {
      AExistante(*service, eleve.NumeroCoordonnees);
      return {};
    }
    TypeCoordonnees nouvelle = coordonnees.NouvelArticle();
    ANouvelle(nouvelle);
    // The service writes the new number straight into the local copy of the pupil, which is then
    // saved. Creation and attachment share the transaction, so a contact row is not left without
    // its pupil if the second write fails.
    service->CreerSurModele(nouvelle, eleve.NumeroCoordonnees);
    eleves.Modifier(ANumeroEleve, eleve);
    if (AAppliquerSurNouvelle) AExistante(*service, eleve.NumeroCoordonnees);
    return {};
  });
}

// Produces one setter per simple contact field. The same parameter serves both cases: it goes to
// the contact service's operation for an existing row and into Champ for a new one. The names can
// differ between the two sides: ModifierAccepteCourrier calls ModifierCourrierPapierAutorise and
// fills CourrierPapierAutorise.
#define CALVANE_PP_COORDONNEE_ELEVE(Operation, Type, Parametre, OperationCoordonnees, Champ) \
  void TServiceEleve::Operation(uint32_t ANumeroEleve, Type Parametre) {                     \
    ModifierCoordonneeEleve(                                                                 \
        ANumeroEleve,                                                                        \
        [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {                          \
          AService.OperationCoordonnees(ACoordonnees, Parametre);                            \
        },                                                                                   \
        [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Champ = Parametre; });             \
  }
// This first use yields ModifierAdresse1: it calls the service's own ModifierAdresse1 on an
// existing contact row, or sets Adresse1 in the new one. Setters that check a reference or combine
// fields are written out below instead.
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse1, const std::string&, AAdresse1, ModifierAdresse1,
                            Adresse1)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse2, const std::string&, AAdresse2, ModifierAdresse2,
                            Adresse2)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse3, const std::string&, AAdresse3, ModifierAdresse3,
                            Adresse3)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse4, const std::string&, AAdresse4, ModifierAdresse4,
                            Adresse4)
CALVANE_PP_COORDONNEE_ELEVE(ModifierCodePostal, const std::string&, ACodePostal, ModifierCodePostal,
                            CodePostal)
CALVANE_PP_COORDONNEE_ELEVE(ModifierSMSAutorise, bool, ASMSAutorise, ModifierSMSAutorise,
                            SMSAutorise)
CALVANE_PP_COORDONNEE_ELEVE(ModifierEmailAutorise, bool, AEmailAutorise, ModifierEmailAutorise,
                            EmailAutorise)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAccepteCourrier, bool, AAccepteCourrier,
                            ModifierCourrierPapierAutorise, CourrierPapierAutorise)
#undef CALVANE_PP_COORDONNEE_ELEVE

void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  // Checked ahead of the shared path, so an unknown town throws before a contact row could be
  // created for the pupil.
  TableDeBase<TXiVille>(Base()).VerifierArticleExiste(ANumeroVille, true);
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierNumeroVille(ACoordonnees, ANumeroVille);
      },
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroVille = ANumeroVille; });
}

// Concerns the country of the address. Nationality and country of birth also refer to TXiPays, but
// have their own setters and live in the pupil's row.
void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPays, true);
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierNumeroPays(ACoordonnees, ANumeroPays);
      },
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroPays = ANumeroPays; });
}

void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve,
                                              const std::string& ATelephonePortable) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        // Dialling prefix and number form one structure that the service writes as a whole. The
        // stored one is read first and only its number replaced: changing the number alone must
        // not erase the prefix.
        TypeTelephonePortable telephone =
            TableDeBase<TXiCoordonnees>(Base()).Donnees(ACoordonnees).TelephonePortable;
        telephone.Numero = ATelephonePortable;
        AService.ModifierTelephonePortable(ACoordonnees, telephone);
      },
      [&](TypeCoordonnees& ACoordonnees) {
        ACoordonnees.TelephonePortable.Numero = ATelephonePortable;
      });
}

void TServiceEleve::ModifierIndicatifTelephonique(uint32_t ANumeroEleve,
                                                  const std::string& AIndicatif) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        // Mirror of the number setter: the stored number is read back so that it survives a change
        // of prefix.
        TypeTelephonePortable telephone =
            TableDeBase<TXiCoordonnees>(Base()).Donnees(ACoordonnees).TelephonePortable;
        telephone.Indicatif = AIndicatif;
        AService.ModifierTelephonePortable(ACoordonnees, telephone);
      },
      [&](TypeCoordonnees& ACoordonnees) {
        ACoordonnees.TelephonePortable.Indicatif = AIndicatif;
      });
}

// The fill function is empty and the last argument true: for a pupil without contact row, a
// default row is created and the service's ModifierEmail is then applied to it. That is how
// ACorrDefautEmailAutorise, which only this operation takes, has its effect on new rows too.
void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail,
                                  bool ACorrDefautEmailAutorise) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierEmail(ACoordonnees, AEmail, ACorrDefautEmailAutorise);
      },
      [](TypeCoordonnees&) {}, true);
}

TRef<IResultat> TServiceEleve::ModifierPaysTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierPays(AEleve, ANumeroPays); });
}

TRef<IResultat> TServiceEleve::ModifierSMSAutoriseTableau(
    const std::vector<uint32_t>& ATableauEleves, bool ASMSAutorise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierSMSAutorise(AEleve, ASMSAutorise);
  });
}

TRef<IResultat> TServiceEleve::ModifierEmailAutoriseTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEmailAutorise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierEmailAutorise(AEleve, AEmailAutorise);
  });
}

TRef<IResultat> TServiceEleve::ModifierAccepteCourrierTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AAccepteCourrier,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierAccepteCourrier(AEleve, AAccepteCourrier);
  });
}

// Used for name, first name and birth date, the three values by which a former pupil is looked up.
// The change is applied to a local copy first so that the lookup sees the new identity together
// with the parts that did not change. A refusal there comes before the write, so the stored pupil
// keeps its identity.
void TServiceEleve::ModifierIdentite(uint32_t ANumeroEleve,
                                     const std::function<void(TypeEleve&)>& AChangement) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    AChangement(eleve);
    RestaurerHistoriqueEleve(ANumeroEleve, eleve.Nom, eleve.InfoNaissance.Date, eleve.Prenom);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// The name goes through SansBlancs before both the history lookup and the write, so the two work
// on the same form, which is also the form Creer stores.
void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.Nom = std::string(SansBlancs(ANom)); });
}

void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.Prenom = std::string(SansBlancs(APrenom)); });
}

void TServiceEleve::ModifierDateNaissance(uint32_t ANumeroEleve, TDateTime ADateNaissance) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.InfoNaissance.Date = ADateNaissance; });
}

// The second first name plays no part in the search for former pupils, so it takes the plain path
// without the history step; Prenom3 does likewise.
void TServiceEleve::ModifierPrenom2(uint32_t ANumeroEleve, const std::string& APrenom2) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.Prenom2 = std::string(SansBlancs(APrenom2));
  });
}

void TServiceEleve::ModifierPrenom3(uint32_t ANumeroEleve, const std::string& APrenom3) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.Prenom3 = std::string(SansBlancs(APrenom3));
  });
}

void TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.InfoNaissance.Sexe = ASexe; });
}

TRef<IResultat> TServiceEleve::ModifierSexeTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   bool ASexe, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierSexe(AEleve, ASexe); });
}

// One of two countries in the birth data: NumeroPaysNat here, NumeroPaysNaissance in
// ModifierPaysNaissance. Changing one leaves the other.
void TServiceEleve::ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPaysNat, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroPaysNat = ANumeroPaysNat;
  });
}

TRef<IResultat> TServiceEleve::ModifierPaysNationaliteTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPaysNat,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierPaysNationalite(AEleve, ANumeroPaysNat);
  });
}

void TServiceEleve::ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPays, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroPaysNaissance = ANumeroPays;
  });
}

TRef<IResultat> TServiceEleve::ModifierPaysNaissanceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierPaysNaissance(AEleve, ANumeroPays);
  });
}

// Writes the pupil's own birth data. The town of the address is set by ModifierVille, in the
// contact row.
void TServiceEleve::ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  TableDeBase<TXiVille>(Base()).VerifierArticleExiste(ANumeroVille, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroVilleNaissance = ANumeroVille;
  });
}

TRef<IResultat> TServiceEleve::ModifierVilleNaissanceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierVilleNaissance(AEleve, ANumeroVille);
  });
}

// Stored exactly as received, without the SansBlancs step that names go through.
void TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANational) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroNational = ANational; });
}

void TServiceEleve::ModifierNumeroDansEtablissement(uint32_t ANumeroEleve,
                                                    const std::string& ANumeroDansEtablissement) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDansEtablissement = ANumeroDansEtablissement;
  });
}

void TServiceEleve::ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.IdentSconet = AIdentSconet; });
}

void TServiceEleve::ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.IdPrv = AIdPrv; });
}

// Links the pupil to a row of TXiEleveGEP, checked first; the linked row is not changed here.
void TServiceEleve::ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) {
  TableDeBase<TXiEleveGEP>(Base()).VerifierArticleExiste(ANumeroEleveGEP, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroEleveGEP = ANumeroEleveGEP; });
}

TRef<IResultat> TServiceEleve::ModifierEleveGEPTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t ANumeroEleveGEP,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierEleveGEP(AEleve, ANumeroEleveGEP);
  });
}

// The number is a row of TXiEtablissementBase, one of the sites the base manages, and is checked
// there. The pupil's former establishments are numbers from another table.
void TServiceEleve::ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve,
                                                          uint32_t ANumeroEtablissementBase) {
  TableDeBase<TXiEtablissementBase>(Base()).VerifierArticleExiste(ANumeroEtablissementBase, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDefautEtablissementBase = ANumeroEtablissementBase;
  });
}

TRef<IResultat> TServiceEleve::ModifierDefautEtablissementBaseTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissementBase,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierNumeroDefautEtablissementBase(AEleve, ANumeroEtablissementBase);
  });
}

// Sets the flag and nothing more. ChangerStatutDelegue is the operation that also takes care of
// council commitments when the status is lost.
void TServiceEleve::ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.EstDelegue = AEstDelegue; });
}

TRef<IResultat> TServiceEleve::ModifierEstDelegueTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierEstDelegue(AEleve, AEstDelegue); });
}

// Clears what ties the pupil to class councils. A pupil with convocations is refused with an
// exception, which also stops the operation that called this one, be it a change of status or an
// exit. The unnamed parameters have no influence on the result: all unavailabilities found for the
// pupil go, whatever their date.
void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve, bool, TDateTime) {
  EnTransaction([&]() -> TRef<IResultat> {
    Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationConseil>(Base());
        convocations != nullptr &&
        !convocations->ConvocationsDePersonne(ANumeroEleve, GCC_Eleve).empty())
      throw EOperationNonApplicable(
          "Opération non applicable : IServiceConvocationConseil.SupprimerTableau");
    // Looked at after the convocations, so a refused pupil keeps its unavailabilities. Without the
    // table, or with none recorded, there is nothing to delete.
    auto* indisponibilites = TableDeBaseSiPresente<TXiIndisponibiliteParticipantConseil>(Base());
    if (indisponibilites == nullptr) return {};
    const std::vector<uint32_t> aSupprimer =
        indisponibilites->IndisponibilitesDeParticipant(ANumeroEleve, PC_Eleve);
    if (!aSupprimer.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          aSupprimer, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue,
                                         bool ALaisserDelegueDansAnciensConseils,
                                         TDateTime ADateReference) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  // Same status as before: no write and no clearing, so repeating a call is harmless to the
  // councils.
  if (eleve.EstDelegue == AEstDelegue) return;
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierEstDelegue(ANumeroEleve, AEstDelegue);
    // Clearing applies when the status is lost; gaining it needs the flag alone. Flag and clearing
    // share the transaction, so a refusal by the second undoes the first.
    if (!AEstDelegue)
      EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils, ADateReference);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ChangerStatutDelegueTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
    bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        ChangerStatutDelegue(AEleve, AEstDelegue, ALaisserDelegueDansAnciensConseils,
                             ADateReference);
      },
      false);
}

void TServiceEleve::RestaurerHistoriqueEleve(uint32_t, const std::string& ANom,
                                             TDateTime ADateNaissance, const std::string& APrenom) {
  // A match needs name, first name and birth date together. Without the history table or without
  // such a former pupil the method returns quietly, which is the normal case for a new pupil. The
  // pupil's number does not enter into the search.
  auto* anciens = TableDeBaseSiPresente<TXiEleveHistorique>(Base());
  if (anciens == nullptr || anciens->EleveDeNomPrenomDate(ANom, APrenom, ADateNaissance) == 0)
    return;
  // The history rows move through the history services, not built yet: the whole change is
  // refused rather than a former pupil left beside its new row.
  throw EOperationNonApplicable(
      "Opération non applicable : IServiceHistorique.ModifierNumeroEleve");
}

// Creates the pupil with its two default accounts and its brevet information in one transaction.
// The accounts come first because the pupil's row has to carry their numbers; the history check
// and the brevet row come last because they need the pupil to exist. A refusal at any step leaves
// no accounts behind.
void TServiceEleve::Creer(const std::string& ANom, const std::string& APrenom,
                          TDateTime ADateNaissance, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::string(SansBlancs(ANom));
    eleve.Prenom = std::string(SansBlancs(APrenom));
    eleve.InfoNaissance.Date = ADateNaissance;
    auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
    // An account is made only when the number in the new row does not lead to an existing one.
    // Both kinds of the list are known to ChampCompte, so its result can be used directly.
    for (const TypeGenreAuthentifiant genre : {GAut_Morvex, GAut_ENT})
      if (!comptes.ArticleExiste(eleve.*ChampCompte(genre)))
        CreerAuthentifiantInitial(eleve, genre);
    ANumeroCree = eleves.Creer(eleve);
    // The names are taken from the row as stored, not from the parameters, so the search uses the
    // form the table really holds.
    const TypeEleve& cree = eleves.Donnees(ANumeroCree);
    RestaurerHistoriqueEleve(ANumeroCree, cree.Nom, ADateNaissance, cree.Prenom);
    // Skipped if a row is already listed for this number, which avoids a second one. The new row
    // is tied to the third level, with 0 for the language relation that ModifierExamenScolaire can
    // supply.
    if (TableDeBase<TXiInfosBrevetEleve>(Base()).ListerParEleve(ANumeroCree).empty()) {
      uint32_t infos = 0;
      ServiceDe<IServiceInfosBrevetEleve>(*this)->Creer(
          ANumeroCree, TableDeBase<TXiPalier>(Base()).GetPalier3(), 0, infos);
    }
    return {};
  });
}

// The pupil must exist before it can be assigned, hence Creer first. The assignment runs from date
// 0 to DateInfinie, so it is not limited to part of the year. If it fails, the pupil just created
// goes with the transaction, although ANumeroCree may already have been filled.
void TServiceEleve::CreerDansClasse(const std::string& ANom, const std::string& APrenom,
                                    TDateTime ADateNaissance, uint32_t ANumeroClasse,
                                    uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
    Creer(ANom, APrenom, ADateNaissance, ANumeroCree);
    TIntervalDatetimeDynArray ajoutees;
    ServiceDe<IServiceGestionRessourcesDeleve>(*this)->AffecterLEleveALaClasseEntreLesDates(
        ANumeroCree, ANumeroClasse, 0, DateInfinie, false, false, true, ajoutees);
    return {};
  });
}

void TServiceEleve::CreerDelegue(const std::string& ANom, const std::string& APrenom,
                                 TDateTime ADateNaissance, uint32_t ANumeroClasse,
                                 uint32_t& ANumeroCree) {
  // Checked with false where CreerDansClasse passes true: a delegate is created for an actual
  // class. The check stands before the transaction, so nothing has been created when it throws.
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  EnTransaction([&]() -> TRef<IResultat> {
    CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, ANumeroCree);
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    // The row is read back after creation and assignment, so setting the flag does not overwrite
    // what those steps stored.
    eleves.LireArticle(ANumeroCree, eleve);
    eleve.EstDelegue = true;
    eleves.Modifier(ANumeroCree, eleve);
    return {};
  });
}

// Sets the exam and aligns three other things with it: the pupil's brevet information, the exam of
// its classes and its links to exam subjects. All of it shares one transaction. Passing 0 removes
// the exam, which deletes the brevet information and the links to the former exam's subjects but
// leaves the classes alone.
void TServiceEleve::ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiExamenScolaire>(Base()).VerifierArticleExiste(ANumeroExamenScolaire, true);
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    // Kept before it is overwritten: the comparison at the end and the removal of former subjects
    // both need it.
    const uint32_t ancien = eleve.NumeroExamenScolaire;
    eleve.NumeroExamenScolaire = ANumeroExamenScolaire;
    eleves.Modifier(ANumeroEleve, eleve);

    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    const std::vector<uint32_t> infos =
        TableDeBase<TXiInfosBrevetEleve>(Base()).ListerParEleve(ANumeroEleve);
    // Created only when there is none: moving from one exam to another keeps the existing brevet
    // information. The language relation is looked up if the base offers the queries, and is 0
    // otherwise.
    if (ANumeroExamenScolaire != 0 && infos.empty()) {
      auto* competences = base != nullptr ? base->Requetes<TRequetesCompetenceEleve>() : nullptr;
      const uint32_t pilier =
          competences != nullptr ? competences->RelationLV1AuPalier3(ANumeroEleve) : 0;
      uint32_t cree = 0;
      ServiceDe<IServiceInfosBrevetEleve>(*this)->Creer(
          ANumeroEleve, TableDeBase<TXiPalier>(Base()).GetPalier3(), pilier, cree);
    } else if (ANumeroExamenScolaire == 0) {
      // With no exam all the pupil's brevet rows go, not just the first.
      for (const uint32_t info : infos) ServiceDe<IServiceInfosBrevetEleve>(*this)->Supprimer(info);
    }

    TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
    if (ANumeroExamenScolaire != 0 && requetes != nullptr) {
      auto& classes = TableDeBase<TXiClasse>(Base());
      // A class the pupil attends during the year takes this exam if it has none. A class with its
      // own exam keeps it, so one pupil does not change the choice made for a whole class.
      for (const uint32_t classe : requetes->ClassesDEleveSurAnnee(ANumeroEleve))
        if (classes.Donnees(classe).NumeroExamenScolaire == 0)
          ServiceDe<IServiceClasse>(*this)->ModifierExamenScolaire(classe, ANumeroExamenScolaire);
    }
    // Setting the same exam again still runs the two steps above, which fill gaps, but leaves the
    // subject links as they are, including any changed since.
    if (ANumeroExamenScolaire != ancien)
      ReporterMetaMatieresDExamen(ANumeroEleve, ancien, ANumeroExamenScolaire);
    return {};
  });
}

// Works on the difference between the subject groups of the two exams. With former groups 3 and 5
// and new groups 5 and 8, the links of 3 are deleted, those of 5 are not touched and 8 gets new
// links. Leaving the common ones alone preserves what those links already hold.
void TServiceEleve::ReporterMetaMatieresDExamen(uint32_t ANumeroEleve, uint32_t AAncien,
                                                uint32_t ANouveau) {
  // An exam number of 0 stands for no exam and gives an empty list, so a first exam only adds
  // links and a removed one only deletes them.
  auto& examens = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(Base());
  const std::vector<uint32_t> anciennes =
      AAncien != 0 ? examens.MetaMatieresDExamenScolaire(AAncien) : std::vector<uint32_t>{};
  const std::vector<uint32_t> nouvelles =
      ANouveau != 0 ? examens.MetaMatieresDExamenScolaire(ANouveau) : std::vector<uint32_t>{};
  const auto contient = [](const std::vector<uint32_t>& AListe, uint32_t AValeur) {
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
  };
  const TRef<IServiceRelationMetaMatiereEleve> liens =
      ServiceDe<IServiceRelationMetaMatiereEleve>(*this);
  auto& relations = TableDeBase<TXiRelationMetaMatiereEleve>(Base());
  for (const uint32_t meta : anciennes) {
    if (contient(nouvelles, meta)) continue;
    const std::vector<uint32_t> aSupprimer =
        relations.ListerParMetaMatiereEtEleve(meta, ANumeroEleve);
    // Deletion happens before the new links are made. Unlike a refused creation, a deletion that
    // fails is not caught here and stops the whole change of exam.
    if (!aSupprimer.empty()) liens->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
  }
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  auto& metas = TableDeBase<TXiMetaMatiere>(Base());
  // The number of the link created is not needed afterwards, so it goes into a local variable.
  const auto lier = [&](uint32_t AMeta, uint32_t AMatiere) {
    uint32_t cree = 0;
    try {
      liens->Creer(AMeta, ANumeroEleve, 0, AMatiere, cree);
    } catch (const Exception&) {
      // A link the table refuses (one already there, say) does not stop the others.
    }
  };
  for (const uint32_t meta : nouvelles) {
    if (contient(anciennes, meta)) continue;
    const std::vector<uint32_t> propres = matieres.MatieresDeMetaMatiere(meta);
    // Starts as a copy so that the group's own subjects stay apart from those added below; the
    // last line of the loop has to know whether the group had any itself.
    std::vector<uint32_t> sujets = propres;
    // The ancient and regional languages are sat as one exam subject.
    if (meta == metas.MetaMatiereLatin())
      for (const TypeOrigineCreationMetaMatiere autre : {OCMM_Pre_Grec, OCMM_Pre_LangueRegionale})
        if (const uint32_t langue = metas.MetaMatiereDOrigine(autre); langue != 0)
          for (const uint32_t matiere : matieres.MatieresDeMetaMatiere(langue))
            sujets.push_back(matiere);
    // The added subjects are linked to the Latin group meta and not to the group they come from.
    for (const uint32_t matiere : sujets) lier(meta, matiere);
    // A group without subjects of its own still gets one link, with subject 0. The test looks at
    // propres, so languages added for Latin do not replace that link.
    if (propres.empty()) lier(meta, 0);
  }
}

TRef<IResultat> TServiceEleve::ModifierExamenScolaireTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroExamenScolaire,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierExamenScolaire(AEleve, ANumeroExamenScolaire);
  });
}

// Gives the number of an account that really exists. A kind that pupils do not hold, a number of 0
// and a number without a row all end in the same exception, so callers can use the result at once.
uint32_t TServiceEleve::CompteExistant(const TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  uint32_t TypeEleve::*const champ = ChampCompte(AGenre);
  const uint32_t compte = champ != nullptr ? AEleve.*champ : 0;
  if (compte == 0 || !TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(compte))
    LeverModificationImpossible();
  return compte;
}

// Fills the account number in the row passed in and does not save that row: Creer and
// AffecterAuthentifiantInitialDeGenre write it afterwards. CAS has no default account, so its
// field is simply set to 0.
void TServiceEleve::CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  uint32_t TypeEleve::*const champ = ChampCompte(AGenre);
  // A kind the row cannot name would leave an account that nobody holds.
  if (champ == nullptr)
    throw EArgumentInvalide("Genre d'authentifiant invalide : " + std::to_string(AGenre));
  if (AGenre == GAut_CAS) {
    AEleve.NumeroAuthentifiantCAS = 0;
    return;
  }
  // The default account is made from the pupil's name and first name, so both must already be in
  // the row, as Creer takes care to do.
  AEleve.*champ = RequetesComptes(Base()).CreerCompteParDefaut(AEleve.Nom, AEleve.Prenom, AGenre);
}

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  // Account and pupil are written together: if saving the pupil failed alone, the new account
  // would belong to nobody.
  EnTransaction([&]() -> TRef<IResultat> {
    CreerAuthentifiantInitial(eleve, AGenreAuthentifiant);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// Changes the login of the main account, which must exist: unlike the CAS and IManuel logins
// below, none is created here. The check for a login in use leaves this pupil out, so giving a
// pupil its current login again is accepted.
void TServiceEleve::ModifierLogin(uint32_t ANumeroEleve, const TypeLoginChiffre& ALogin) {
  // Inside the class the plain name Creer finds the member functions that create pupils, hence the
  // qualified calvane::Creer for building the result object.
  if (RequetesComptes(Base()).LoginUtiliseParAutre(ALogin, GAut_Morvex, ANumeroEleve))
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseLoginDejaUtilise>()));
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  ServiceDe<IServiceAuthentifiant>(*this)->ModifierLogin(CompteExistant(eleve, GAut_Morvex),
                                                         ALogin);
}

// The password and the choice to hide it are two calls to the account service; the transaction
// keeps a new password from standing with the former display setting. A pupil without the main
// account is refused inside it.
void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve,
                                       const TypeMotDePasseChiffre& AMotDePasse,
                                       bool AMasquerLeMot) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t compte = CompteExistant(eleve, GAut_Morvex);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    comptes->ModifierMotDePasse(compte, AMotDePasse);
    comptes->ModifierMasquerMotDePasse(compte, AMasquerLeMot);
    return {};
  });
}

void TServiceEleve::ModifierLoginENT(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginENT) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeEleve eleve;
    Eleves(Base()).LireArticle(ANumeroEleve, eleve);
    // Looked up before the CAS account is deleted: for a pupil without an ENT account the
    // exception comes while nothing has been removed.
    const uint32_t ent = CompteExistant(eleve, GAut_ENT);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    // A pupil logs in through its ENT or through CAS, not both.
    if (eleve.NumeroAuthentifiantCAS != 0 &&
        TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(eleve.NumeroAuthentifiantCAS))
      comptes->Supprimer(eleve.NumeroAuthentifiantCAS);
    comptes->ModifierLogin(ent, ALoginENT);
    return {};
  });
}

// Takes no login as argument: a random one is computed for each pupil in turn, then given through
// the single operation, which also removes a CAS account. Pupils of the same call therefore do not
// receive a shared value from the caller.
TRef<IResultat> TServiceEleve::ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    TypeLoginChiffre login;
    RequetesComptes(Base()).CalculerLogin(AEleve, MCL_Aleatoire, login, GAut_ENT);
    ModifierLoginENT(AEleve, login);
  });
}

// Changes the login of one kind of account, or creates the account when the pupil has none or
// names one that is gone. AGenre must be a kind ChampCompte knows, because its result is used here
// without a test; the two callers pass GAut_CAS and GAut_IManuel, which it does.
void TServiceEleve::ModifierLoginDeGenre(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre,
                                         const TypeLoginChiffre& ALogin) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t TypeEleve::*const champ = ChampCompte(AGenre);
    auto& authentifiants = TableDeBase<TXiAuthentifiant>(Base());
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    if (eleve.*champ != 0 && authentifiants.ArticleExiste(eleve.*champ)) {
      // The pupil's row already names this account, so it does not have to be written again.
      comptes->ModifierLogin(eleve.*champ, ALogin);
      return {};
    }
    TypeAuthentifiant compte = authentifiants.NouvelArticle();
    compte.GenreConnexion = GConnex_Eleves;
    compte.GenreAuthentifiant = AGenre;
    compte.Login = ALogin;
    // The service puts the new number directly into the pupil's field through the member pointer;
    // the Modifier that follows saves it.
    comptes->Creer(compte, eleve.*champ);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

void TServiceEleve::ModifierLoginCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginCAS) {
  ModifierLoginDeGenre(ANumeroEleve, GAut_CAS, ALoginCAS);
}

void TServiceEleve::ModifierAuthentifiantIManuel(uint32_t ANumeroEleve,
                                                 const TypeLoginChiffre& ALoginIManuel) {
  ModifierLoginDeGenre(ANumeroEleve, GAut_IManuel, ALoginIManuel);
}

// Creates or replaces the account that comes from an import. The caller's object is changed:
// connection kind, account kind and password mode are imposed whatever it held. AActualiserDate
// has an effect only when an account already exists, since creation does not take it.
void TServiceEleve::ModifierAuthentifiantImportENT(uint32_t ANumeroEleve,
                                                   TypeAuthentifiant& AAuthentifiantImportENT,
                                                   bool AActualiserDate) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    AAuthentifiantImportENT.GenreConnexion = GConnex_Eleves;
    AAuthentifiantImportENT.GenreAuthentifiant = GAut_ImportENT;
    AAuthentifiantImportENT.GenreModifMDP = TMMDP_Initialisation;
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    const uint32_t existant = eleve.NumeroAuthentifiantImportENT;
    if (existant != 0 && TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(existant)) {
      comptes->Modifier(existant, AAuthentifiantImportENT, AActualiserDate);
      return {};
    }
    comptes->Creer(AAuthentifiantImportENT, eleve.NumeroAuthentifiantImportENT);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// The unnamed option is not consulted: the list runs in one transaction and the first failure
// leaves it by exception, so the result returned is the empty one. Numbers without a pupil and
// pupils without a CAS account are passed over.
TRef<IResultat> TServiceEleve::SupprimerLoginCASTableau(const std::vector<uint32_t>& ATableauEleves,
                                                        TypeOptionOperationTableau) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    for (const uint32_t numero : ATableauEleves) {
      TypeEleve eleve;
      if (!eleves.LireArticleSiExistant(numero, eleve) || eleve.NumeroAuthentifiantCAS == 0)
        continue;
      comptes->Supprimer(eleve.NumeroAuthentifiantCAS);
    }
    return {};
  });
  return {};
}

// Counterpart of the entry adjustment: pushes the exit later so that no mark falls after it. With
// an exit on day 120 and a last mark on day 125 the date becomes 125; it is never brought forward.
// Zero, which stands for no exit, stays zero.
void TServiceEleve::AjusterDateSortieSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate) {
  if (ADate <= 0) return;
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  if (notes == nullptr) return;
  const TDateTime derniere = ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate();
  // Searched from the day after the exit to the last day of the school year; a mark on the exit
  // day itself is already inside the dates.
  const TDateTime note = notes->DateDerniereNoteDeLEleve(ANumeroEleve, ADate + 1, derniere);
  if (note > ADate) ADate = note;
}

// Removes or shortens what was recorded for the days after the exit. Ordinary absences and
// lateness are stored by place in the timetable, boarding and meal absences by date, hence the two
// ways of comparing. A table that the base lacks is passed over.
void TServiceEleve::SupprimerAbsencesApresSortie(uint32_t ANumeroEleve, TDateTime ADateSortie) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  const TDateTime derniere = ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate();
  const TDateTime lendemain = ADateSortie + 1;
  // An exit on the last day of the year or later leaves no day to clean.
  if (lendemain > derniere) return;
  const TRequetesPlaces* places = base != nullptr ? base->Requetes<TRequetesPlaces>() : nullptr;
  // Converts a date to the number of its first place, with negative answers brought to 0. It uses
  // places without a test, so the blocks that call it check that pointer first.
  const auto place = [&](TDateTime ADate) {
    return static_cast<uint32_t>(std::max(places->PremierePlaceDeDate(ADate), 0));
  };
  if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base());
      absences != nullptr && places != nullptr) {
    const uint32_t sortie = place(ADateSortie);
    const uint32_t premiere = place(lendemain);
    const uint32_t fin = place(derniere + 1) - 1;
    // The list holds absences reaching the days after the exit. Suppose the exit day has places
    // 100 to 109 and the next begins at 110: an absence from 103 to 115 begins on the exit day and
    // is deleted, one from 95 to 115 is cut to end at 109, and one from 103 to 108 is not in the
    // list and stays.
    for (const uint32_t absence : absences->AbsencesDEleveSurPlaces(ANumeroEleve, premiere, fin)) {
      if (absences->PlaceDebut(absence) >= sortie)
        ServiceDe<IServiceAbsenceEleve>(*this)->Supprimer(absence);
      else if (absences->PlaceFin(absence) >= sortie)
        ServiceDe<IServiceAbsenceEleve>(*this)->ModifierPlaceFin(absence, premiere - 1);
    }
  }
  if (auto* internat = TableDeBaseSiPresente<TXiAbsenceInternat>(Base())) {
    // Same treatment in dates. With an exit on day 50, a boarding absence from 50 to 53 is deleted
    // and one from 48 to 53 is made to end on day 50.
    for (const uint32_t absence :
         internat->AbsencesDEleveEntre(ANumeroEleve, lendemain, derniere)) {
      if (internat->DateDebutAbsence(absence) >= ADateSortie)
        ServiceDe<IServiceAbsenceInternat>(*this)->Supprimer(absence);
      else if (internat->DateFinAbsence(absence) >= ADateSortie)
        ServiceDe<IServiceAbsenceInternat>(*this)->ModifierDateFin(absence, ADateSortie);
    }
  }
  // A meal absence belongs to a single date, so it has no end to shorten: those after the exit are
  // deleted.
  if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(Base()))
    for (const uint32_t absence :
         repas->AbsencesRepasDEleveEntreDates(ANumeroEleve, lendemain, derniere))
      ServiceDe<IServiceAbsenceRepas>(*this)->Supprimer(absence);
  // Lateness sits on a place of the timetable and is likewise deleted, provided the places can be
  // computed.
  if (auto* retards = TableDeBaseSiPresente<TXiRetard>(Base()); retards != nullptr && places)
    for (const uint32_t retard :
         retards->RetardsDEleveEntrePlaces(ANumeroEleve, place(lendemain), place(derniere + 1) - 1))
      ServiceDe<IServiceRetard>(*this)->Supprimer(retard);
}

// Marks as settled the absences and lateness still open on the administrative side, across four
// tables. No date is taken into account: what is not settled for this pupil is, before or after
// the exit. OOT_ContinuerSiErreur lets the rest go on when one row is refused.
void TServiceEleve::ReglerAbsencesDeSortie(uint32_t ANumeroEleve) {
  if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base()))
    if (const std::vector<uint32_t> liste = absences->AbsencesDEleveReglees(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceAbsenceEleve>(*this)->ModifierReglementTableau(liste, true,
                                                                       OOT_ContinuerSiErreur);
  if (auto* internat = TableDeBaseSiPresente<TXiAbsenceInternat>(Base())) {
    // This table answers with a set of numbers, whereas the service takes a list, hence the copy.
    const TypeEnsembleCardinal ensemble = internat->AbsencesDEleveSelonReglee(ANumeroEleve, false);
    const std::vector<uint32_t> liste(ensemble.begin(), ensemble.end());
    if (!liste.empty())
      ServiceDe<IServiceAbsenceInternat>(*this)->ModifierReglementTableau(liste, true,
                                                                          OOT_ContinuerSiErreur);
  }
  if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(Base()))
    if (const std::vector<uint32_t> liste = repas->AbsencesRepasDEleveReglees(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceAbsenceRepas>(*this)->ModifierReglementTableau(liste, true,
                                                                       OOT_ContinuerSiErreur);
  if (auto* retards = TableDeBaseSiPresente<TXiRetard>(Base()))
    if (const std::vector<uint32_t> liste = retards->RetardsDEleveRegles(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceRetard>(*this)->ModifierReglementTableau(liste, true,
                                                                 OOT_ContinuerSiErreur);
}

// Carries out what follows from an exit date already stored in the row: absences, council
// commitments, delegate status, classes and groups, open absences, then meetings. An ADateSortie
// of 0 means that the exit was cancelled. The steps share one transaction, so a refusal in any of
// them, such as a council convocation, undoes the others.
void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateSortie,
                                             TDateTime ADateSortie,
                                             bool ARepercuterAuxRessourcesDeLEleve,
                                             bool ASupprimerAbsence) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  // Without an exit the pupil stays indefinitely, so DateInfinie stands in; the comparisons below
  // then need no special case for 0.
  const TDateTime sortie = ADateSortie > 0 ? ADateSortie : DateInfinie;
  EnTransaction([&]() -> TRef<IResultat> {
    // Removal and settlement make sense for a real exit and are left out when it is cancelled.
    // Removal comes first, so absences about to disappear are not settled for nothing.
    if (ADateSortie > 0) {
      if (ASupprimerAbsence) SupprimerAbsencesApresSortie(ANumeroEleve, ADateSortie);
      if (ParametresDeBase<TParametresAbsenceEleve>(Base()).GetReglerAdminAbsDElevesSortis())
        ReglerAbsencesDeSortie(ANumeroEleve);
    }
    // Runs for any pupil, delegate or not, and before the classes are changed, so a pupil it
    // refuses has not been moved.
    EnleverContraintesDelegue(ANumeroEleve, false, sortie);
    const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
    // The status is dropped only once the exit day has come. With an exit set for tomorrow the
    // pupil remains a delegate, and a cancelled exit, being DateInfinie, does not trigger it.
    if (std::floor(maintenant) >= sortie) ModifierEstDelegue(ANumeroEleve, false);

    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    if (TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr) {
      const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
      const TDateTime derniere = requetes->DerniereDateDeClasse(
          ANumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
      TIntervalDatetimeDynArray ajoutees;
      // Mirror of the entry case. Say the last day in a class is 200. An exit moved from 200 to
      // 210 extends the class and groups of day 200 over days 201 to 210; an exit moved to 190
      // assigns class 0 from day 191 on. If the former exit was not that last day, the earlier gap
      // is left unfilled.
      if (sortie > derniere && AAncienneDateSortie == derniere) {
        if (ARepercuterAuxRessourcesDeLEleve) {
          const TRef<IServiceGestionRessourcesDeleve> ressources =
              ServiceDe<IServiceGestionRessourcesDeleve>(*this);
          // Class and groups are both read as of the last day in a class, before any assignment
          // changes the membership.
          const uint32_t classe = requetes->ClasseDEleveALaDate(ANumeroEleve, derniere);
          std::vector<uint32_t> parties;
          for (const uint32_t partie : requetes->PartiesDEleveALaDate(ANumeroEleve, 0, derniere))
            parties.push_back(partie);
          ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, classe, derniere + 1,
                                                           sortie, true, false, false, ajoutees);
          if (!parties.empty())
            ressources->AffecterLEleveAuxPartiesEntreLesDates(ANumeroEleve, parties, derniere + 1,
                                                              sortie, false, false, true, true,
                                                              true, OOT_ContinuerSiErreur);
        }
      } else if (sortie < DateInfinie) {
        ServiceDe<IServiceGestionRessourcesDeleve>(*this)->AffecterLEleveALaClasseEntreLesDates(
            ANumeroEleve, 0, sortie + 1, DateInfinie, sortie > derniere, false, false, ajoutees);
      }
    }

    if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base())) {
      const std::vector<uint32_t> liste = absences->AbsencesDEleve(ANumeroEleve);
      // Closing absences that are not open changes nothing: the service is only asked when
      // there is one.
      if (std::any_of(liste.begin(), liste.end(),
                      [&](uint32_t AAbsence) { return absences->EstAbsenceOuverte(AAbsence); }))
        ServiceDe<IServiceAbsenceEleve>(*this)->FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve,
                                                                                   sortie);
    }
    // All meetings found for the pupil are deleted together, and an error cancels their deletion
    // as a whole. The query receives no date.
    if (auto* rencontres = TableDeBaseSiPresente<TXiRencontre>(Base()))
      if (const std::vector<uint32_t> liste = rencontres->RencontresDEleve(ANumeroEleve);
          !liste.empty())
        ServiceDe<IServiceRencontreDirect>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    return {};
  });
}

// Sets or clears the exit date. The former date is saved first, then the date is moved by the
// marks, stored and handed to the follow-up, which needs both. Clearing passes 0, which the
// adjustment leaves as it is.
void TServiceEleve::ModifierDateSortieEtablissement(uint32_t ANumeroEleve,
                                                    TDateTime ADateSortieEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve,
                                                    bool ASupprimerAbsence) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  // A negative date and an unknown pupil are ignored without an error, unlike the entry date,
  // where LireArticle is used for the read.
  if (ADateSortieEtablissement < 0 || !eleves.LireArticleSiExistant(ANumeroEleve, eleve)) return;
  const TDateTime ancienne = eleve.DateSortieEtablissement;
  // No exit before and none now: the follow-up is skipped, so its effects on councils and meetings
  // do not take place for a pupil who was not leaving.
  if (ancienne == 0 && ADateSortieEtablissement == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    TDateTime date = ADateSortieEtablissement;
    AjusterDateSortieSelonNotes(ANumeroEleve, date);
    eleve.DateSortieEtablissement = date;
    eleves.Modifier(ANumeroEleve, eleve);
    TtSurSortieEtablissement(ANumeroEleve, ancienne, date, ARepercuterAuxRessourcesDeLEleve,
                             ASupprimerAbsence);
    // Once the exit is cancelled, the reason goes too. It is done through its own setter after the
    // row was written, so the local copy cannot bring the old reason back.
    if (ADateSortieEtablissement == 0) ModifierMotifDeSortie(ANumeroEleve, 0);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateSortieEtablissement,
    bool ARepercuterAuxRessourcesDeLEleve, bool ASupprimerAbsence,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateSortieEtablissement(AEleve, ADateSortieEtablissement,
                                    ARepercuterAuxRessourcesDeLEleve, ASupprimerAbsence);
  });
}

// The removal is given the pupils' table as well as the number, and runs in a transaction so that
// what it changes stands or falls together.
void TServiceEleve::SupprimerPhoto(uint32_t ANumeroEleve) {
  EnTransaction([&]() -> TRef<IResultat> {
    EnleverPhotoIndividu(Base(), Eleves(Base()), ANumeroEleve);
    return {};
  });
}

TRef<IResultat> TServiceEleve::SupprimerPhotoPourTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { SupprimerPhoto(AEleve); });
}

void TServiceEleve::LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStreamPhoto) {
  const std::optional<std::string> photo = LirePhotoIndividu(Base(), GI_Eleve, ANumeroEleve);
  // Emptied before the test, so a pupil without a photo gives an empty buffer and not what the
  // caller had left in it.
  AStreamPhoto.clear();
  if (photo) AStreamPhoto.assign(photo->begin(), photo->end());
}

void TServiceEleve::LirePhotos(const std::vector<uint32_t>& ANumerosEleves,
                               std::vector<uint8_t>& AStreamPhotos) {
  AStreamPhotos = LirePhotosIndividus(Base(), GI_Eleve, ANumerosEleves);
}

// Links the parameters of the two interfaces to the tables their numbers refer to. The names in
// this list must match the table names used in kAutresNumerosEleve and kArticlesEleve: a name that
// is missing here raises no error, its parameters are just not declared.
void TServiceEleve::DeclarerSerialisateurs(IInfoServiceInvocable& AEleve,
                                           IInfoServiceInvocable& APhoto) const {
  TBaseXi& base = Base();
  const std::vector<std::pair<std::string_view, TXiClientServeur_*>> tables = {
      TableNommee<TXiEleve>(base, "Eleve"),
      TableNommee<TXiClasse>(base, "Classe"),
      TableNommee<TXiCoordonnees>(base, "Coordonnees"),
      TableNommee<TXiAuthentifiant>(base, "Authentifiant"),
      TableNommee<TXiAvisChefDEtablissement>(base, "AvisChefDEtablissement"),
      TableNommee<TXiCivilite>(base, "Civilite"),
      TableNommee<TXiEtablissement>(base, "Etablissement"),
      TableNommee<TXiDossierMedical>(base, "DossierMedical"),
      TableNommee<TXiEleveGEP>(base, "EleveGEP"),
      TableNommee<TXiExamenScolaire>(base, "ExamenScolaire"),
      TableNommee<TXiMEF>(base, "MEF"),
      TableNommee<TXiMotifDeSortie>(base, "MotifDeSortie"),
      TableNommee<TXiCompagnieAssurance>(base, "CompagnieAssurance"),
      TableNommee<TXiMutuelle>(base, "Mutuelle"),
      TableNommee<TXiRaisonNonCotisationMutuelle>(base, "RaisonNonCotisationMutuelle"),
      TableNommee<TXiPays>(base, "Pays"),
      TableNommee<TXiEtablissementBase>(base, "EtablissementBase"),
      TableNommee<TXiProvenance>(base, "Provenance"),
      TableNommee<TXiRegimeEleve>(base, "RegimeEleve"),
      TableNommee<TXiRegimeSortie>(base, "RegimeSortie"),
      TableNommee<TXiStatutEleve>(base, "StatutEleve"),
      TableNommee<TXiVille>(base, "Ville"),
      TableNommee<TXiPartieDeClasse>(base, "PartieDeClasse"),
      TableNommee<TXiResponsable>(base, "Responsable"),
      TableNommee<TXiFiliere>(base, "Filiere"),
      TableNommee<TXiBourse>(base, "Bourse"),
  };
  // Finds the table by name and declares one parameter. AArticle separates the two forms: true for
  // a parameter that travels as a whole row, false for one that is a row number or a path to
  // numbers.
  const auto declarer = [&](IInfoServiceInvocable& ADescription,
                            const TParametreNumeroEleve& AParametre, bool AArticle) {
    for (const auto& [nom, table] : tables) {
      if (nom != AParametre.Table) continue;
      if (AArticle)
        DeclarerArticleService(ADescription, AParametre.Methode, AParametre.Parametre, RuzBase(),
                               table);
      else
        DeclarerNumeroArticleService(ADescription, AParametre.Methode, AParametre.Parametre,
                                     RuzBase(), table);
    }
  };
  for (const TParametreNumeroEleve& numero : NumerosArticlesServiceEleve())
    declarer(AEleve, numero, false);
  for (const TParametreNumeroEleve& article : kArticlesEleve) declarer(AEleve, article, true);
  // The photo operations belong to another interface with its own description, so the scan of
  // IServiceEleve does not find them and they are declared by hand.
  declarer(APhoto, {"LirePhoto", "ANumeroEleve", "Eleve"}, false);
  declarer(APhoto, {"LirePhotos", "ANumerosEleves.Elements", "Eleve"}, false);
}

// One object serves both interfaces, and a proxy is registered for each. The proxies come first
// because DeclarerSerialisateurs fills in the descriptions they hold.
void TServiceEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> eleve = RecenserInterface<IServiceEleve>(false, 10);
  const TRef<TProxyGeneriqueServiceInvocable> photo =
      RecenserInterface<IServicePhotoEleve>(false, 10);
  DeclarerSerialisateurs(*eleve->GetInfoServiceInvocable(), *photo->GetInfoServiceInvocable());
}

}  // namespace calvane
