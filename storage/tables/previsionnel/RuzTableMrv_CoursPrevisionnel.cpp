/*
 * Converts forecast courses between stored and loaded form, and fills in missing levels for bases
 * before 24. The composition list is copied item by item, while level, service and alignment are
 * translated between idents and table numbers. For an older base, the class registered has a hook
 * that runs after each course is created from a read row. It derives the level from the course's
 * service, or from its alignment, and sets it through the local services.
 */
#include "storage/tables/previsionnel/RuzTableMrv_CoursPrevisionnel.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Gives null when the base has no such table or when the table found is not an X.
template <class X>
X* TableCoursPrevisionnel(const TRuzBaseMrv& ARuzBase) {
  return dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

}  // namespace

void TRuzCoursPrevisionnel::RuzVersArticle(const TypeRuzCoursPrevisionnel& ARuz,
                                           TypeCoursPrevisionnel& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The target list is emptied first so that an article already holding compositions does not keep
  // them alongside the stored ones.
  AArticle.ListeCompositions.FItems.clear();
  AArticle.ListeCompositions.FItems.reserve(ARuz.ListeCompositions.size());
  // The four values are matched by position, here and when writing, so their order must follow the
  // declarations of both composition types.
  for (const TypeRuzCompositionCoursPrev& stockee : ARuz.ListeCompositions)
    AArticle.ListeCompositions.FItems.push_back(
        {stockee.NombreCours, stockee.DureeCours, stockee.Quinzaine, stockee.Dedoublement});
  // None of the three references is mandatory: a course may be without a level, a service or an
  // alignment.
  AArticle.NumeroNiveau =
      IdentVersNumero(TableCoursPrevisionnel<TXiNiveau>(base), ARuz.IdentNiveau, false, AErreur);
  AArticle.NumeroServicePrev = IdentVersNumero(TableCoursPrevisionnel<TXiServicePrevisionnel>(base),
                                               ARuz.IdentServicePrev, false, AErreur);
  AArticle.NumeroAlignementPrev =
      IdentVersNumero(TableCoursPrevisionnel<TXiAlignementPrevisionnel>(base),
                      ARuz.IdentAlignementPrev, false, AErreur);
}

void TRuzCoursPrevisionnel::ArticleVersRuz(const TypeCoursPrevisionnel& AArticle,
                                           TypeRuzCoursPrevisionnel& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.ListeCompositions.clear();
  for (const TypeCompositionCoursPrev& composition : AArticle.ListeCompositions.FItems)
    ARuz.ListeCompositions.push_back({composition.NombreCours, composition.DureeCours,
                                      composition.Quinzaine, composition.Dedoublement});
  ARuz.IdentNiveau = NumeroVersIdent(TableCoursPrevisionnel<TXiNiveau>(base), AArticle.NumeroNiveau,
                                     false, AErreur);
  ARuz.IdentServicePrev = NumeroVersIdent(TableCoursPrevisionnel<TXiServicePrevisionnel>(base),
                                          AArticle.NumeroServicePrev, false, AErreur);
  ARuz.IdentAlignementPrev =
      NumeroVersIdent(TableCoursPrevisionnel<TXiAlignementPrevisionnel>(base),
                      AArticle.NumeroAlignementPrev, false, AErreur);
}

// Courses with a level are left as read. Otherwise, a course on service 12, whose class 5 has
// level 3, gets level 3. The lookups read the loaded tables directly, so the service and class
// rows must already be there for a level to be found.
void TRuzCoursPrevisionnelAvant2400::ApresCreationArticleLu(const TypeRuzCoursPrevisionnel&,
                                                            uint32_t ANumero, TRef<IErreur>&,
                                                            const TypeCoursPrevisionnel& AArticle) {
  if (AArticle.NumeroNiveau != 0) return;
  auto* services = TableCoursPrevisionnel<TXiServicePrevisionnel>(RuzBaseMrv());
  auto* classes = TableCoursPrevisionnel<TXiClassePrev>(RuzBaseMrv());
  uint32_t niveau = 0;
  if (services && classes) {
    TypeServicePrevisionnel service;
    // The alignment is tried just when the service cannot be read. A service whose class is
    // unreadable leaves the level at 0, with no second attempt through the alignment.
    if (services->LireArticleSiExistant(AArticle.NumeroServicePrev, service)) {
      TypeClassePrev classe;
      if (classes->LireArticleSiExistant(service.NumeroClassePrev, classe))
        niveau = classe.NumeroNiveau;
    } else {
      niveau = TRequetesPrevisionnels::NiveauDAlignement(*services, *classes,
                                                         AArticle.NumeroAlignementPrev);
      // The unreadable marker is turned into 0 so that it is never stored as if it were a level
      // number.
      if (niveau == TRequetesPrevisionnels::kNiveauIllisible) niveau = 0;
    }
  }
  try {
    // Called even when niveau is still 0, for instance when one of the two tables is absent.
    FServices.ModifierNiveauCoursPrevisionnel(ANumero, niveau);
  } catch (const std::exception&) {
    // The course keeps no level.
  }
}

// A base at 23.x gets the class with the level hook; from 24 on, a course read without a level
// simply stays so.
TRuzXi* InstancierTableStockee(const TXiCoursPrevisionnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    return ARuzBase.AjouterTable<TRuzCoursPrevisionnelAvant2400, TXiCoursPrevisionnel>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzCoursPrevisionnel, TXiCoursPrevisionnel>(APremiereVersion, ANom);
}

}  // namespace calvane
