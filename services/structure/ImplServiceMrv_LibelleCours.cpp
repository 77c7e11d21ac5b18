/*
 * Creates, renames and deletes course titles in the title table of the base. Creation and renaming
 * touch the title row alone, whereas deletion runs through a table of steps that first finds the
 * courses carrying the title and then has the course service clear it. DeclarerProxies registers
 * the interface and describes which parameters carry row numbers.
 */
#include "services/structure/ImplServiceMrv_LibelleCours.h"

#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {

namespace {

TXiLibelleCours& Libelles(TBaseXi& ABase) {
  return TableDeBase<TXiLibelleCours>(ABase);
}

// Its courses lose the title on every week; any refusal of the course service ends the
// deletion, undone whole.
const TEtapeCascade kEtapesSuppressionLibelleCours[] = {
    {[](TBaseXi& ABase, uint32_t ALibelle) {
       return TableDeBase<TXiCours>(ABase).NumerosCoursDeLibelle(ALibelle);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ACours) {
       // A refusal comes back as a non-empty result, so it has to be tested here and turned into
       // an exception; otherwise the title would be deleted while courses still carry it. The 0 is
       // the title number that stands for no title.
       if (!ServiceDe<IServiceCours>(AService)
                ->ModifierLibelle(ACours, TypeDomaine::Plein(), 0)
                .empty())
         throw EResultat(
             TRef<IResultat>(calvane::Creer<TResultatBaseSuppressionElementImpossible>()));
     }},
};

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceLibelleCours() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierLibelle", "ANumeroLibelleCours", "Table"},
      {"Supprimer", "ANumeroLibelleCours", "Table"},
  };
  return numeros;
}

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) {
  ANumeroCree = Libelles(Base()).Creer(ALibelleCours);
}

void TServiceLibelleCours::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The row starts from the table's defaults and just its text is set.
  ANumeroCree = CreerDepuisDefaut(Libelles(Base()),
                                  [&](TypeLibelleCours& ALigne) { ALigne.Libelle = ALibelle; });
}

void TServiceLibelleCours::ModifierLibelle(uint32_t ANumeroLibelleCours,
                                           const std::string& ALibelle) {
  ModifierChampService(
      *this, Libelles(Base()), ANumeroLibelleCours,
      [&](TypeLibelleCours& ALigne) { ALigne.Libelle = ALibelle; }, true);
}

void TServiceLibelleCours::Supprimer(uint32_t ANumeroLibelleCours) {
  SupprimerAvecEtapes(*this, Libelles(Base()), ANumeroLibelleCours, kEtapesSuppressionLibelleCours);
}

void TServiceLibelleCours::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLibelleCours>(false, 10);
  // The proxy must be registered first, because its own description is what gets completed here.
  // CreerSurModele is named apart since it takes a whole row, not a number.
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceLibelleCours(),
                      {{"CreerSurModele", "ALibelleCours"}}, RuzBase(), Libelles(Base()));
}

}  // namespace calvane
