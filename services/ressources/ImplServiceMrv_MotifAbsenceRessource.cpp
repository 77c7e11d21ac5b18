/*
 * Creates, edits and deletes the motives given for resource absences, with every operation working
 * on the one motive table of the service's base. The edits hand a small function to a shared
 * helper, which applies it to the motive, so each one touches only its own fields. Deleting a
 * motive also deletes the absences that use it through their own service, and deleting several
 * goes through the single deletion. DeclarerProxies tells the invocation layer which parameters
 * carry motive numbers, by method and parameter name.
 */
#include "services/ressources/ImplServiceMrv_MotifAbsenceRessource.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"

namespace calvane {

namespace {

TXiMotifAbsenceRessource& MotifsRessource(const TServiceBase& AService) {
  return TableDeBase<TXiMotifAbsenceRessource>(AService.Base());
}

}  // namespace

// The caller's record goes to the table whole, whereas Creer fills in only three fields of a new
// one.
void TServiceMotifAbsenceRessource::CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsence,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = MotifsRessource(*this).Creer(AMotifAbsence);
}

void TServiceMotifAbsenceRessource::Creer(TColor ACouleurMotif,
                                          const TypeTableauStatutsMotifs& AStatutMotif,
                                          const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from the table's new article leaves every field not set below, such as StatutDEP, at
  // the value the table gives it.
  TypeMotifAbsenceRessource motif = MotifsRessource(*this).NouvelArticle();
  motif.CouleurMotif = ACouleurMotif;
  motif.StatutMotif = AStatutMotif;
  motif.Libelle = ALibelle;
  ANumeroCree = MotifsRessource(*this).Creer(motif);
}

void TServiceMotifAbsenceRessource::ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource,
                                                         TColor ACouleurMotif) {
  ModifierChampService(
      *this, MotifsRessource(*this), ANumeroMotifAbsenceRessource,
      [&](TypeMotifAbsenceRessource& AMotif) { AMotif.CouleurMotif = ACouleurMotif; });
}

// Setting the class status writes three entries, while any other genre writes only its own. A
// group status set on its own therefore lasts until the class status is next set, which overwrites
// it.
void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(
    uint32_t ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
    TypeStatutMotif AStatutMotif) {
  ModifierChampService(*this, MotifsRessource(*this), ANumeroMotifAbsenceRessource,
                       [&](TypeMotifAbsenceRessource& AMotif) {
                         AMotif.StatutMotif[AGenre] = AStatutMotif;
                         // A class's groups and parts are absent with it.
                         if (AGenre == TypeGenreRessource::Classe) {
                           AMotif.StatutMotif[TypeGenreRessource::Groupe] = AStatutMotif;
                           AMotif.StatutMotif[TypeGenreRessource::PartieDivision] = AStatutMotif;
                         }
                       });
}

void TServiceMotifAbsenceRessource::ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource,
                                                      TypeStatutDEP AStatutDEP) {
  ModifierChampService(*this, MotifsRessource(*this), ANumeroMotifAbsenceRessource,
                       [&](TypeMotifAbsenceRessource& AMotif) { AMotif.StatutDEP = AStatutDEP; });
}

void TServiceMotifAbsenceRessource::ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource,
                                                    const std::string& ALibelle) {
  ModifierChampService(
      *this, MotifsRessource(*this), ANumeroMotifAbsenceRessource,
      [&](TypeMotifAbsenceRessource& AMotif) { AMotif.Libelle = ALibelle; }, true);
}

void TServiceMotifAbsenceRessource::Supprimer(uint32_t ANumeroMotifAbsenceRessource) {
  SupprimerArticleService(*this, MotifsRessource(*this), ANumeroMotifAbsenceRessource, [&] {
    // The absence service is requested only when at least one absence uses the motive, so an
    // unused motive is deleted without it.
    if (const std::vector<uint32_t> absences =
            TableDeBase<TXiAbsenceRessource>(Base()).AbsencesDeMotif(ANumeroMotifAbsenceRessource);
        !absences.empty())
      ServiceDe<IServiceAbsenceRessource>(*this)->SupprimerTableau(absences, OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> TServiceMotifAbsenceRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMotifs, TypeOptionOperationTableau AOption) {
  // Each motive goes through Supprimer, so its absences are treated exactly as in a single
  // deletion.
  return SupprimerTableauService(ATableauMotifs, AOption, MotifsRessource(*this),
                                 [&](uint32_t AMotif) { Supprimer(AMotif); });
}

void TServiceMotifAbsenceRessource::DeclarerProxies() {
  // The list is built once, on the first call, and reused afterwards. The names are plain text
  // that must match the interface's methods and parameters, so renaming one there means changing
  // it here.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Motif"},
        {"Creer", "ANumeroCree", "Motif"},
        {"SupprimerTableau", "ATableauMotifs.Elements", "Motif"}};
    // These five methods name their motive parameter alike, so one loop adds their entries. A new
    // method with the same parameter only needs its name added.
    for (const char* methode : {"ModifierCouleurMotif", "ModifierStatutMotifDeGenre",
                                "ModifierStatutDEP", "ModifierLibelle", "Supprimer"})
      liste.push_back({methode, "ANumeroMotifAbsenceRessource", "Motif"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMotifAbsenceRessource>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The key "Motif" ties the entries above to this table, so both spellings must stay identical.
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Motif", &MotifsRessource(*this)}});
  // CreerSurModele also receives a whole article, which is declared apart from the number it
  // returns.
  DeclarerArticleService(description, "CreerSurModele", "AMotifAbsence", RuzBase(),
                         &MotifsRessource(*this));
}

}  // namespace calvane
