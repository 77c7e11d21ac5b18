/*
 * Creates, edits and deletes the courses of study of the school base through the shared row
 * helpers. Deletion follows a two-step cascade that first detaches the classes, then deletes the
 * booklet teachings, each step pairing a function that lists row numbers with one that acts on
 * them through a service. Bulk deletion comes back to the single deletion for each row, so both
 * follow the same cascade. DeclarerProxies registers the interface and its row number parameters.
 */
#include "services/structure/ImplServiceMrv_Filiere.h"

#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiFiliere& Filieres(TBaseXi& ABase) {
  return TableDeBase<TXiFiliere>(ABase);
}

// The classes leave the course of study, then its booklet teachings go. No service of the
// booklet teachings runs in this program: their rows go through their table.
const TEtapeCascade kEtapesSuppressionFiliere[] = {
    {[](TBaseXi& ABase, uint32_t AFiliere) {
       return TableDeBase<TXiClasse>(ABase).ClassesDeFiliere(AFiliere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AClasses) {
       const TRef<IServiceClasse> classes = ServiceDe<IServiceClasse>(AService);
       // Writing 0 detaches the class and keeps its row; the classes are not deleted with their
       // course of study.
       for (const uint32_t classe : AClasses) classes->ModifierFiliere(classe, 0);
     }},
    {[](TBaseXi& ABase, uint32_t AFiliere) {
       // Lists the teachings by the course of study's number; the action below receives that list
       // and does not search again.
       return TableDeBase<TXiEnseignementLivretScolaire>(ABase).ListerEnseignementsDeFiliere(
           AFiliere);
     },
     // Through their service, which takes their items and the items' evaluations with them.
     [](const TServiceBase& AService, const std::vector<uint32_t>& AEnseignements) {
       const TRef<IServiceEnseignementLivretScolaire> enseignements =
           ServiceDe<IServiceEnseignementLivretScolaire>(AService);
       // The loop walks a list of numbers made beforehand, so deleting rows does not disturb it.
       for (const uint32_t enseignement : AEnseignements) enseignements->Supprimer(enseignement);
     }},
};

}  // namespace

// Entries name methods and parameters by text and must follow any rename in the interface.
// SupprimerTableau takes an array, so its entry names the elements inside the parameter rather
// than the parameter itself.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceFiliere() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroCree", "Table"},
      {"Modifier", "ANumeroFiliere", "Table"},
      {"ModifierLibelleCourt", "ANumeroFiliere", "Table"},
      {"ModifierLibelleLong", "ANumeroFiliere", "Table"},
      {"Supprimer", "ANumeroFiliere", "Table"},
      {"SupprimerTableau", "ATableauFilieres.Elements", "Table"},
  };
  return numeros;
}

void TServiceFiliere::CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) {
  ANumeroCree = Filieres(Base()).Creer(AFiliere);
}

void TServiceFiliere::Creer(TypeGenreFiliere AGenre, const std::string& ALibelleCourt,
                            const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  // The kind is set here with both labels; the two label methods below change one label each and
  // leave the kind alone.
  ANumeroCree = CreerDepuisDefaut(Filieres(Base()), [&](TypeFiliere& AFiliere) {
    AFiliere.Genre = AGenre;
    AFiliere.LibelleCourt = ALibelleCourt;
    AFiliere.LibelleLong = ALibelleLong;
  });
}

void TServiceFiliere::Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) {
  ModifierArticleService(*this, Filieres(Base()), ANumeroFiliere, AFiliere, true);
}

void TServiceFiliere::ModifierLibelleCourt(uint32_t ANumeroFiliere,
                                           const std::string& ALibelleCourt) {
  // The change touches one field, so the long label and the kind stay as stored, unlike Modifier,
  // which takes a whole row from the caller.
  ModifierChampService(*this, Filieres(Base()), ANumeroFiliere,
                       [&](TypeFiliere& AFiliere) { AFiliere.LibelleCourt = ALibelleCourt; });
}

void TServiceFiliere::ModifierLibelleLong(uint32_t ANumeroFiliere,
                                          const std::string& ALibelleLong) {
  ModifierChampService(*this, Filieres(Base()), ANumeroFiliere,
                       [&](TypeFiliere& AFiliere) { AFiliere.LibelleLong = ALibelleLong; });
}

void TServiceFiliere::Supprimer(uint32_t ANumeroFiliere) {
  // The order of the steps is that of the array, so a new dependency of a course of study belongs
  // there, at the place where it must be undone.
  SupprimerAvecEtapes(*this, Filieres(Base()), ANumeroFiliere, kEtapesSuppressionFiliere);
}

TRef<IResultat> TServiceFiliere::SupprimerTableau(const std::vector<uint32_t>& ATableauFilieres,
                                                  TypeOptionOperationTableau AOption) {
  // Each row goes through Supprimer and so gets the full cascade; AOption is left to the helper,
  // which runs the loop. Deleting straight from the table here would leave the classes attached.
  return SupprimerTableauService(ATableauFilieres, AOption, Filieres(Base()),
                                 [this](uint32_t AFiliere) { Supprimer(AFiliere); });
}

void TServiceFiliere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceFiliere>(false, 10);
  // Both methods listed take a whole row; the single-field edits carry plain values and need no
  // pair here.
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceFiliere(),
                      {{"CreerSurModele", "AFiliere"}, {"Modifier", "AFiliere"}}, RuzBase(),
                      Filieres(Base()));
}

}  // namespace calvane
