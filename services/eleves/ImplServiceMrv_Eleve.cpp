/*
 * Writes single pieces of a pupil's row, such as certificates, schooling details, references to
 * other tables and the photo, and tells the service proxies which parameters hold row numbers or
 * whole rows. A single-pupil writer passes ModifierChampService a small lambda that edits the row,
 * often after checking that the referenced row exists. The matching batch writer gives
 * ModifierTableauService a lambda that calls the single writer for a pupil number, so the rules of
 * a change live in the single writer. The changes that touch more than the pupil's row run inside
 * EnTransaction. DeclarerProxies must create the two proxies before their parameters can be
 * described.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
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
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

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

// The external files' kind that holds people's photos.
constexpr uint32_t kGenreFichierPhoto = 10;

// Pairs a table's declared name with its object for the lookup in DeclarerSerialisateurs. The view
// is returned as received, so ANom must outlive the pair; the callers here pass string literals,
// which last for the whole program.
template <class X>
std::pair<std::string_view, TXiClientServeur_*> TableNommee(TBaseXi& ABase, std::string_view ANom) {
  return {ANom, TableDeBaseSiPresente<X>(ABase)};
}

}  // namespace

// The writers here reach the pupils' table through this one accessor, so a single writer and its
// batch form work on the same table of the same base.
TXiEleve& TServiceEleve::Eleves(TBaseXi& ABase) {
  return TableDeBase<TXiEleve>(ABase);
}

// Turns one level into the two separate certificate states. Level 2 alone does not imply level 1:
// ASSR_Niveau2 gives ASSR1 = TE_Inconnu and ASSR2 = TE_Oui, while ASSR_Tous gives TE_Oui twice. A
// value that is none of the three tested here gives TE_Inconnu twice.
void TServiceEleve::AppliquerNiveauASSR(TypeEleve& AEleve, TypeNiveauASSR ANiveau) {
  const bool premier = ANiveau == ASSR_Niveau1 || ANiveau == ASSR_Tous;
  const bool second = ANiveau == ASSR_Niveau2 || ANiveau == ASSR_Tous;
  // The state that is not reached becomes unknown rather than TE_Non, because a level says what
  // was obtained and not what was refused. A TE_Non stored earlier is overwritten too.
  AEleve.ASSR1 = premier ? TE_Oui : TE_Inconnu;
  AEleve.ASSR2 = second ? TE_Oui : TE_Inconnu;
}

// Fetches the account requests of the base and turns their absence into an exception, so a caller
// gets a usable reference and has no null to test.
TRequetesAuthentifiantEleve& TServiceEleve::RequetesComptes(TBaseXi& ABase) {
  auto* requetes = RequetesDeBaseMrv<TRequetesAuthentifiantEleve>(ABase);
  if (requetes == nullptr)
    throw EOperationNonApplicable(
        "Opération non applicable : comptes des élèves sans leurs requêtes");
  return *requetes;
}

// Always leaves by throwing, so nothing placed after a call to it is reached. The result carried
// by the exception names the accounts' table, not the pupils' one, and its second text is left
// empty.
void TServiceEleve::LeverModificationImpossible() {
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>(
      std::string(TXiAuthentifiant::ClasseStatique().Nom), "")));
}

// Builds the list of row-number parameters in two parts: those found by name in the interface's
// own method table, then the ones spelled out by hand. For ModifierMutuelleTableau the first part
// gives "ATableauEleves.Elements" on Eleve, and the second gives "ANumeroMutuelle" on Mutuelle.
std::vector<TParametreNumeroEleve> NumerosArticlesServiceEleve() {
  std::vector<TParametreNumeroEleve> numeros;
  // A new method of the interface is picked up without any edit as long as its pupil parameter
  // bears one of the three known names. The comparison is exact, so a pupil number under another
  // name, such as ATableauElevesHistoriques, needs its own entry in kAutresNumerosEleve. The three
  // names differ, so one parameter yields at most one entry.
  for (const TMethodeTable& methode : IServiceEleve::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres)
      for (const auto& [nom, chemin] : kParametresEleve)
        if (parametre.Nom == nom) numeros.push_back({methode.Nom, std::string(chemin), "Eleve"});
  // These entries are copied as they stand, with no check against the interface's method table.
  // Renaming an operation or a parameter therefore means changing the matching strings in the
  // array by hand.
  for (const TParametreNumeroEleve& autre : kAutresNumerosEleve) numeros.push_back(autre);
  return numeros;
}

// Changes the state and leaves DateAPER alone, whatever the new state is; the ASSR and PSC1
// writers behave differently and reset their date. The last argument of ModifierChampService also
// varies between writers: true here, false for ASSR and PSC1, left to its default for many others.
// Choose it deliberately when copying a writer as a model.
void TServiceEleve::ModifierAPER(uint32_t ANumeroEleve, Type3Etats AAPER) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.APER = AAPER; }, true);
}

// Calls the single writer for a pupil, so both paths apply the same change. The lambda captures
// the parameters by reference, which holds only because it is used during this call. How the batch
// goes on after a pupil fails is decided by ModifierTableauService from AOption, and the outcome
// comes back as the result.
TRef<IResultat> TServiceEleve::ModifierAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   Type3Etats AAPER,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierAPER(AEleve, AAPER); });
}

// Stores the date without looking at the APER state, so the two can be sent in either order.
void TServiceEleve::ModifierDateAPER(uint32_t ANumeroEleve, TDateTime ADateAPER) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.DateAPER = ADateAPER; },
      true);
}

// One date is applied to the whole selection; pupils who need different dates need separate calls.
TRef<IResultat> TServiceEleve::ModifierDateAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       TDateTime ADateAPER,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierDateAPER(AEleve, ADateAPER); });
}

// Like APER, this state is independent of its date: a change to another value keeps DateAPS as it
// was.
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

// Touches the date alone, and passes true as the last argument just as the APS state writer does,
// so both halves of the certificate are written in the same way.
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

// Keeps the state and its date consistent within one edit of the row. With ASSR1 = TE_Oui and a
// date stored, a call with TE_Non leaves TE_Non and a date of 0; a call with TE_Oui again leaves
// the date untouched.
void TServiceEleve::ModifierASSR1(uint32_t ANumeroEleve, Type3Etats AASSR1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.ASSR1 = AASSR1;
        // TE_Inconnu clears the date as well as TE_Non, since the test is on anything other than
        // TE_Oui. Both fields change in the same lambda, so the row is not written with a new
        // state and an outdated date.
        if (AASSR1 != TE_Oui) AEleve.DateASSR1 = 0;
      },
      false);
}

// Going through ModifierASSR1 matters here: a batch that set the field directly would miss the
// reset of the date for the states other than TE_Oui.
TRef<IResultat> TServiceEleve::ModifierASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                                    Type3Etats AASSR1,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierASSR1(AEleve, AASSR1); });
}

// Follows the same rule as ASSR1 but on its own pair of fields; neither writer looks at the other
// level, so ASSR2 can be TE_Oui while ASSR1 is not.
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

// Applies the ASSR rule to PSC1: the date survives only while the state is TE_Oui. A later return
// to TE_Oui does not bring an erased date back, so it has to be sent again.
void TServiceEleve::ModifierPSC1(uint32_t ANumeroEleve, Type3Etats APSC1) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.PSC1 = APSC1;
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

// Leaves the ASSR1 state as it is. When both are to be set, send the state first: a state other
// than TE_Oui sent afterwards puts this date back to 0.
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

// The order described for DateASSR1 holds here too, with ModifierASSR2 as the writer that can
// erase the date.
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

// Stores the date as given, including 0, which is the same value ModifierPSC1 uses to clear it.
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

// The flag belongs to the active schooling, a structure nested in the pupil's row; the previous
// schooling is not touched.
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

// Sets both certificate states in one edit of the row, through AppliquerNiveauASSR, instead of
// calling ModifierASSR1 and ModifierASSR2 in turn. Pupil rows therefore go through
// ModifierChampService once per call.
void TServiceEleve::ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AppliquerNiveauASSR(AEleve, ANiveauASSR); }, false);
}

// Each pupil gets the same level, and a state stored before is replaced rather than merged: a
// pupil with ASSR1 = TE_Oui who receives ASSR_Niveau2 ends with ASSR1 = TE_Inconnu.
TRef<IResultat> TServiceEleve::ModifierNiveauASSRTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeNiveauASSR ANiveauASSR,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierNiveauASSR(AEleve, ANiveauASSR); });
}

// The referenced row is checked before the pupil's row is edited, so a check that throws leaves
// the pupil unchanged. The other writers that begin with VerifierArticleExiste rely on the same
// order.
void TServiceEleve::ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
  TableDeBase<TXiMEF>(Base()).VerifierArticleExiste(ANumeroMEF, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.ScolariteActive.NumeroMEF = ANumeroMEF; });
}

TRef<IResultat> TServiceEleve::ModifierMEFScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMEF,
    TypeOptionOperationTableau AOption) {
  // The MEF check sits in the single writer, so it is repeated for the pupils of the list and a
  // bad number shows up as a failure of the pupil being handled, not as one failure ahead of the
  // batch.
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierMEFScolariteActive(AEleve, ANumeroMEF);
  });
}

// Uses the same MEF table and the same check as the active schooling; only the nested structure
// that receives the number differs. Keep the two apart when editing, as the field names inside
// them are identical.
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

// The status is held per schooling, so this leaves the status of the previous schooling as it was.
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
  // Checked against the same status table as the active schooling, since both schoolings refer to
  // one shared set of statuses.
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

// Writes the start date without comparing it with DateFinScolarite, so this method refuses no
// order of the two dates by itself.
void TServiceEleve::ModifierDateDebutScolariteActive(uint32_t ANumeroEleve,
                                                     TDateTime ADateDebutScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.DateDebutScolarite = ADateDebutScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateDebutScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
    TypeOptionOperationTableau AOption) {
  // The batches for the four schooling dates pass an extra false to ModifierTableauService, which
  // the other batches here leave to its default. Keep it when touching these methods, or they
  // would take on the default behaviour.
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierDateDebutScolariteActive(AEleve, ADateDebutScolarite); },
      false);
}

// Changes the end date only; moving a whole period takes this call and the one for the start date,
// as two separate edits of the row.
void TServiceEleve::ModifierDateFinScolariteActive(uint32_t ANumeroEleve,
                                                   TDateTime ADateFinScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.DateFinScolarite = ADateFinScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateFinScolariteActiveTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierDateFinScolariteActive(AEleve, ADateFinScolarite); }, false);
}

// Same steps as for the active schooling, but on the previous one; the active dates stay as they
// are.
void TServiceEleve::ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve,
                                                         TDateTime ADateDebutScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.DateDebutScolarite = ADateDebutScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateDebutScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierDateDebutScolaritePrecedente(AEleve, ADateDebutScolarite); },
      false);
}

// No referenced table is involved in a date, so no check comes before the edit, unlike the MEF,
// status and establishment writers.
void TServiceEleve::ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve,
                                                       TDateTime ADateFinScolarite) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolaritePrecedente.DateFinScolarite = ADateFinScolarite;
  });
}

TRef<IResultat> TServiceEleve::ModifierDateFinScolaritePrecedenteTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierDateFinScolaritePrecedente(AEleve, ADateFinScolarite); },
      false);
}

// The previous class is kept as plain text and not as a row number, so no class table is consulted
// and an empty name is stored as it comes. That is also why ANomClasse has no entry among the
// row-number parameters.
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

// The establishment is recorded in the previous schooling. ModifierDernierEtablissement checks the
// same table but fills another field, directly on the pupil, and neither method updates the
// other's field.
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

// Fills NumeroDernierEtablissement on the pupil itself and leaves the establishment of the
// previous schooling alone; a caller who wants both changed has to make both calls.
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

// The number refers to a row of the provenance table and is checked there first; the pupil's
// establishments are not involved.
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

// Records the reason only. The end date of the schooling is a separate field with its own writer,
// so setting a reason does not close the schooling.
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
  // A civility that is not accepted is discovered while a pupil's row is being written, so the
  // failure belongs to that pupil's step of the batch.
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierCivilite(AEleve, ANumeroCivilite);
  });
}

// Links the pupil to an existing medical file, which must already be in its table; nothing is
// created here. This writer has no batch form beside it, unlike most of the reference writers.
void TServiceEleve::ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) {
  TableDeBase<TXiDossierMedical>(Base()).VerifierArticleExiste(ANumeroDossierMedical, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDossierMedical = ANumeroDossierMedical;
  });
}

// The insurer itself is not checked: deleting one clears its pupils through here.
void TServiceEleve::ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) {
  // A number of 0 therefore passes through and unlinks the pupil. CotisationMutuelle is not
  // changed here, while ModifierRaisonNonCotisationMutuelle can change it.
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.NumeroMutuelle = ANumeroMutuelle; }, true);
}

TRef<IResultat> TServiceEleve::ModifierMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t ANumeroMutuelle,
                                                       TypeOptionOperationTableau AOption) {
  // The transaction is wrapped around the whole batch, not around each pupil, and
  // EnTransactionSiAnnulation receives AOption to decide whether one is opened. The batch's result
  // is handed back through it unchanged by this code.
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
        // The implication runs one way. A reason numbered 5 stores 5 and forces CotisationMutuelle
        // to TE_Non; a reason of 0 removes the reason but keeps the contribution state, because
        // having no reason does not prove that the pupil contributes.
        if (ANumeroRaisonNonCotisationMutuelle != 0) AEleve.CotisationMutuelle = TE_Non;
      },
      true);
}

TRef<IResultat> TServiceEleve::ModifierRaisonNonCotisationMutuelleTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRaisonNonCotisationMutuelle,
    TypeOptionOperationTableau AOption) {
  // Uses the same conditional transaction as the insurer batch, so the two batches about the
  // insurer treat AOption alike.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
      ModifierRaisonNonCotisationMutuelle(AEleve, ANumeroRaisonNonCotisationMutuelle);
    });
  });
}

// EnTransaction takes a function that returns a result, while this operation has none to give;
// hence the explicit return type of the lambda and the empty reference it returns.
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
  // No transaction is opened around the batch here; the single writer opens its own for the pupil
  // it handles.
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierOptionHistoireDesArts(AEleve, AOptionHistoireDesArts);
  });
}

// Changes the pupil's stream and then carries the change over to the school record book. Both
// steps share one transaction because the second depends on the first: a failure while carrying it
// over must not leave the new stream stored alone.
void TServiceEleve::ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiFiliere>(Base()).VerifierArticleExiste(ANumeroFiliere, true);
    uint32_t ancienne = 0;
    ModifierChampService(
        *this, Eleves(Base()), ANumeroEleve,
        [&](TypeEleve& AEleve) {
          // The former number has to be saved before the assignment on the following line, since
          // the row is the only place that holds it. Moving from stream 3 to 7 sets ancienne to 3,
          // and the call after the edit receives 7 as the new one and 3 as the old one.
          ancienne = AEleve.NumeroFiliere;
          AEleve.NumeroFiliere = ANumeroFiliere;
        },
        true);
    // Must come after ModifierChampService: before it, ancienne would still be 0. The call is also
    // made when the old and new streams are equal, as nothing here compares them.
    ReporterLivretScolaireSurFiliere(ANumeroEleve, ANumeroFiliere, ancienne);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierNumeroFiliereTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroFiliere,
    TypeOptionOperationTableau AOption) {
  // The outer transaction is opened whatever AOption says, in contrast with the insurer batches.
  // Each pupil's change opens its own inside it, so EnTransaction has to accept being nested.
  return EnTransaction([&]() -> TRef<IResultat> {
    return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
      ModifierNumeroFiliere(AEleve, ANumeroFiliere);
    });
  });
}

// Replaces a pupil's photo: the old file is removed, a new one is created from the stream, and the
// file's number is stored in the pupil's row. AStream is only read here and stays the caller's to
// manage.
void TServiceEleve::AffecterPhoto(uint32_t ANumeroEleve, TFluxSerialisable* AStream) {
  TXiEleve& eleves = Eleves(Base());
  // An unknown pupil number ends the call quietly, without an exception and before a transaction
  // is opened, so the caller gets no sign that nothing was stored.
  if (!eleves.ArticleExiste(ANumeroEleve)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The old file goes first: the new one takes the same name.
    if (eleves.Donnees(ANumeroEleve).NumeroFichierExternePhoto != 0) SupprimerPhoto(ANumeroEleve);
    // The row is read after the deletion, not before, because SupprimerPhoto works on the same
    // table; a copy taken earlier would write outdated values back. This is a local copy, so the
    // edits below reach the table only through Modifier.
    TypeEleve eleve = eleves.Donnees(ANumeroEleve);
    // Starts from no photo, so that if the base offers no external file service the row is stored
    // with 0 and does not keep a number whose file is gone.
    eleve.NumeroFichierExternePhoto = 0;
    // The name comes from the pupil's Ident, not from the row number: an Ident of 1234 gives
    // ELEVES\1234.jpg. It is the same at each replacement, which is why the former file must be
    // gone by now. A null stream does not stop the creation; the file is then made with empty
    // content.
    if (const TRef<IServiceFichierExterne> fichiers =
            ServiceDeBase<IServiceFichierExterne>(&Base()))
      fichiers->CreerFichier("ELEVES\\" + std::to_string(eleve.Ident) + ".jpg", kGenreFichierPhoto,
                             AStream ? std::string(AStream->Octets()) : std::string(),
                             eleve.NumeroFichierExternePhoto);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// Also called from AffecterPhoto, where a transaction is already open, so the removal then belongs
// to the replacement as a whole. EnleverPhotoIndividu is given the pupils' table along with the
// base because the photo number lives in the pupil's row.
void TServiceEleve::SupprimerPhoto(uint32_t ANumeroEleve) {
  EnTransaction([&]() -> TRef<IResultat> {
    EnleverPhotoIndividu(Base(), Eleves(Base()), ANumeroEleve);
    return {};
  });
}

TRef<IResultat> TServiceEleve::SupprimerPhotoPourTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeOptionOperationTableau AOption) {
  // Each removal has its own transaction and none surrounds the list, so this method does not
  // itself tie the removals together.
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { SupprimerPhoto(AEleve); });
}

// Fills the caller's buffer with the photo's bytes. A pupil without a photo gives an empty buffer
// and no exception, which cannot be told apart from a photo file with no content.
void TServiceEleve::LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStreamPhoto) {
  const std::optional<std::string> photo = LirePhotoIndividu(Base(), GI_Eleve, ANumeroEleve);
  // Cleared before the test so that a buffer reused from one pupil to the next does not still hold
  // the previous photo when this pupil has none.
  AStreamPhoto.clear();
  // The text is used as raw bytes: each char converts to its unsigned value, so a char of -1
  // becomes 255, the 0xFF byte that opens a JPEG file.
  if (photo) AStreamPhoto.assign(photo->begin(), photo->end());
}

// The whole content of AStreamPhotos is replaced, not extended. The layout that separates one
// photo from the next is set by LirePhotosIndividus, so a reader of the buffer must follow that
// function.
void TServiceEleve::LirePhotos(const std::vector<uint32_t>& ANumerosEleves,
                               std::vector<uint8_t>& AStreamPhotos) {
  AStreamPhotos = LirePhotosIndividus(Base(), GI_Eleve, ANumerosEleves);
}

// Links each listed parameter to the table its numbers or rows belong to, in the descriptions of
// the two interfaces. It works from lists of names, and a name has to be spelled the same in the
// arrays, in the table list below and in the interface for the link to be made.
void TServiceEleve::DeclarerSerialisateurs(IInfoServiceInvocable& AEleve,
                                           IInfoServiceInvocable& APhoto) const {
  TBaseXi& base = Base();
  // One row for each table name used by the arrays above. The lookup that tolerates a missing
  // table is used here, so describing the parameters does not require every table to be present in
  // the base. The list lasts for this call only, but the table pointers are handed on to the
  // descriptions.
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
  // AArticle chooses between two declarations for the same triple of method, parameter and table:
  // a whole row for entries such as AEleve of ModifierSurModele, or a row number for entries such
  // as ANumeroClasse.
  const auto declarer = [&](IInfoServiceInvocable& ADescription,
                            const TParametreNumeroEleve& AParametre, bool AArticle) {
    for (const auto& [nom, table] : tables) {
      // A table name that has no row in the list falls through the loop and the parameter is left
      // undeclared, with no error. When adding an entry to one of the arrays for a new table, add
      // the table to the list as well.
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
  // The whole rows are declared separately because their parameters, such as ACoordonnees, hold
  // the fields of a row and not a number, and so need the other declaration.
  for (const TParametreNumeroEleve& article : kArticlesEleve) declarer(AEleve, article, true);
  // The two photo reads are spelled out because NumerosArticlesServiceEleve goes through
  // IServiceEleve only, and these belong to the photo interface's description. The second needs
  // the ".Elements" path because its parameter is a list: the numbers are its elements, not the
  // parameter itself.
  declarer(APhoto, {"LirePhoto", "ANumeroEleve", "Eleve"}, false);
  declarer(APhoto, {"LirePhotos", "ANumerosEleves.Elements", "Eleve"}, false);
}

// Registers the two interfaces, then describes their parameters. The order is imposed by the data:
// the descriptions filled by DeclarerSerialisateurs are obtained from the proxies that
// RecenserInterface returns.
void TServiceEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> eleve = RecenserInterface<IServiceEleve>(false, 10);
  const TRef<TProxyGeneriqueServiceInvocable> photo =
      RecenserInterface<IServicePhotoEleve>(false, 10);
  // The descriptions are dereferenced without a test, so both proxies must supply one. The pupil
  // interface goes first and the photo interface second; both arguments have the same type, so the
  // compiler would not notice a swap.
  DeclarerSerialisateurs(*eleve->GetInfoServiceInvocable(), *photo->GetInfoServiceInvocable());
}

}  // namespace calvane
