/*
 * Serves the operations on subject poles by changing rows of the pole table held in the session's
 * base. The single-row setters pass a small function to a shared helper that applies it to the
 * row. The list setter calls the single setter for each pole, so both follow the same rules.
 * Deletion also reaches the teachers' links, which go through their own service and not straight
 * to their table. DeclarerProxies describes the methods to the invocation layer by name.
 */
#include "services/viescolaire/ImplServiceMrv_PoleDisciplinaire.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ServiceMrv_RelationProfPoleDisciplinaire.h"

namespace calvane {

TXiPoleDisciplinaire& TServicePoleDisciplinaire::Poles() const {
  return TableDeBase<TXiPoleDisciplinaire>(Base());
}

void TServicePoleDisciplinaire::CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Poles().Creer(APoleDisciplinaire);
}

void TServicePoleDisciplinaire::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from the table's blank row leaves the fields other than the label at the table's own
  // defaults.
  TypePoleDisciplinaire pole = Poles().NouvelArticle();
  pole.Libelle = ALibelle;
  ANumeroCree = Poles().Creer(pole);
}

void TServicePoleDisciplinaire::ModifierLibelle(uint32_t ANumeroPoleDisciplinaire,
                                                const std::string& ALibelle) {
  ModifierChampService(
      *this, Poles(), ANumeroPoleDisciplinaire,
      [&](TypePoleDisciplinaire& APole) { APole.Libelle = ALibelle; }, true);
}

void TServicePoleDisciplinaire::ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire,
                                                     uint32_t ANumeroCoordinateur) {
  // The coordinator is checked before the pole is touched, so a refused teacher number leaves the
  // row unchanged.
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroCoordinateur, true);
  ModifierChampService(
      *this, Poles(), ANumeroPoleDisciplinaire,
      [&](TypePoleDisciplinaire& APole) { APole.NumeroCoordinateur = ANumeroCoordinateur; }, true);
}

TRef<IResultat> TServicePoleDisciplinaire::ModifierCoordinateurTableau(
    const std::vector<uint32_t>& ATableauPoleDisciplinaires, uint32_t ANumeroCoordinateur,
    TypeOptionOperationTableau AOption) {
  // Going through ModifierCoordinateur repeats the teacher check for each pole in the list;
  // AOption is handed to the helper along with the list.
  return ModifierTableauService(ATableauPoleDisciplinaires, AOption, Poles(), [&](uint32_t APole) {
    ModifierCoordinateur(APole, ANumeroCoordinateur);
  });
}

void TServicePoleDisciplinaire::Supprimer(uint32_t ANumeroPoleDisciplinaire) {
  // The link numbers are copied into a vector before the deletion, so removing links cannot
  // disturb the list being passed. A base without the link table, or a pole without links, skips
  // that step.
  SupprimerArticleService(*this, Poles(), ANumeroPoleDisciplinaire, [&] {
    // The teachers' links go first, through their own service.
    if (auto* relations = TableDeBaseSiPresente<TXiRelationProfPoleDisciplinaire>(Base()))
      if (const std::vector<uint32_t> liens = relations->NumerosDePole(ANumeroPoleDisciplinaire);
          !liens.empty())
        ServiceDe<IServiceRelationProfPoleDisciplinaire>(*this)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
  });
}

void TServicePoleDisciplinaire::DeclarerProxies() {
  // The names are plain strings that the compiler does not check, so renaming a method or
  // parameter means changing them here too. ModifierCoordinateur has two entries because it takes
  // two article numbers.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "PoleDisciplinaire"},
      {"Creer", "ANumeroCree", "PoleDisciplinaire"},
      {"ModifierLibelle", "ANumeroPoleDisciplinaire", "PoleDisciplinaire"},
      {"ModifierCoordinateur", "ANumeroPoleDisciplinaire", "PoleDisciplinaire"},
      {"ModifierCoordinateur", "ANumeroCoordinateur", "Professeur"},
      {"ModifierCoordinateurTableau", "ATableauPoleDisciplinaires.Elements", "PoleDisciplinaire"},
      {"ModifierCoordinateurTableau", "ANumeroCoordinateur", "Professeur"},
      {"Supprimer", "ANumeroPoleDisciplinaire", "PoleDisciplinaire"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePoleDisciplinaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Poles are required here, while the teacher table may be absent and is then passed as null.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"PoleDisciplinaire", &Poles()},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "APoleDisciplinaire", RuzBase(), &Poles());
}

}  // namespace calvane
