/*
 * Manages the orientation wishes of pupils: it creates, changes and deletes their rows, and
 * carries the wishes of one type over to another for a list of pupils. That transfer works pupil
 * by pupil in Reporter, which asks LimiteDemandesFamille how many wishes it may carry and saves
 * each target through Modifier. Deleting a wish also updates the pupil's documents. The last
 * method describes the parameters to the invocation proxy, so that row numbers and whole rows are
 * tied to their tables.
 */
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiOrientationEleve& Orientations(TBaseXi& ABase) {
  return TableDeBase<TXiOrientationEleve>(ABase);
}

// Each entry gives a method, a parameter and the name of the table whose rows the parameter
// numbers; the Elements suffix stands for the values inside an array. The table names are the ones
// paired with tables in DeclarerProxies, so a new name has to be added there too. The vector is
// static, which keeps the returned reference valid.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceOrientationEleve() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroCree", "OrientationEleve"},
      {"Modifier", "ANumeroOrientationEleve", "OrientationEleve"},
      {"ModifierZone", "ANumeroOrientationEleve", "OrientationEleve"},
      {"ModifierZone", "ANumeroZone", "Zone"},
      {"ReporterOrientationTableauElevesDeType1VersType2", "ATableauEleves.Elements", "Eleve"},
      {"Supprimer", "ANumeroOrientationEleve", "OrientationEleve"},
      {"SupprimerTableau", "ATableauOrientationEleve.Elements", "OrientationEleve"},
  };
  return numeros;
}

}  // namespace

void TServiceOrientationEleve::CreerSurModele(TypeOrientationEleve& AOrientationEleve) {
  Orientations(Base()).Creer(AOrientationEleve);
}

void TServiceOrientationEleve::Creer(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation,
                                     uint32_t AOrdre, TypeOrigineSaisieOrientation AOrigineSaisie,
                                     uint32_t& ANumeroCree) {
  // The pupil is checked before anything is written, so no wish is created for an unknown number.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TXiOrientationEleve& orientations = Orientations(Base());
  // Starting from the table's new row leaves the fields not set below at its initial values.
  TypeOrientationEleve orientation = orientations.NouvelArticle();
  orientation.NumeroEleve = ANumeroEleve;
  orientation.GenreOrientation = AGenreOrientation;
  orientation.Ordre = AOrdre;
  orientation.OrigineSaisie = AOrigineSaisie;
  ANumeroCree = orientations.Creer(orientation);
}

void TServiceOrientationEleve::Modifier(uint32_t ANumeroOrientationEleve,
                                        TypeOrientationEleve& AOrientationEleve) {
  ModifierArticleService(*this, Orientations(Base()), ANumeroOrientationEleve, AOrientationEleve,
                         false);
}

void TServiceOrientationEleve::ModifierZone(uint32_t ANumeroOrientationEleve,
                                            uint32_t ANumeroZone) {
  ModifierChampService(
      *this, Orientations(Base()), ANumeroOrientationEleve,
      [&](TypeOrientationEleve& AOrientation) { AOrientation.NumeroZone = ANumeroZone; }, true);
}

// Gives the highest limit among the levels of the pupil's classes over the year: levels allowing 3
// and 5 give 5. Without pupil queries, a class or a level, the answer is 0, and Reporter then
// copies nothing.
int32_t TServiceOrientationEleve::LimiteDemandesFamille(uint32_t ANumeroEleve) {
  auto* mrv = dynamic_cast<TBaseXiMrv*>(&Base());
  if (mrv == nullptr || mrv->RequetesEleve() == nullptr) return 0;
  TXiClasse& classes = TableDeBase<TXiClasse>(Base());
  TXiNiveau& niveaux = TableDeBase<TXiNiveau>(Base());
  int32_t limite = 0;
  for (const uint32_t classe :
       mrv->RequetesEleve()->ClassesDEleveSurAnnee(ANumeroEleve).GetItems()) {
    // Classes and levels are tested for existence before their rows are read, and one that is
    // missing simply adds nothing to the maximum.
    if (!classes.ArticleExiste(classe)) continue;
    const uint32_t niveau = classes.Donnees(classe).NumeroNiveau;
    if (niveau != 0 && niveaux.ArticleExiste(niveau))
      limite = std::max(limite, niveaux.Donnees(niveau).NombreMaxDemandeFamille[Etape2]);
  }
  return limite;
}

// Source wishes are taken in the order the table lists them and renumbered from 1 without gaps.
// With a limit of 2 and three wishes of AType1 ordered 1, 3 and 4, the first two become ranks 1
// and 2 of AType2 and the third is not carried over.
void TServiceOrientationEleve::Reporter(uint32_t ANumeroEleve, TypeGenreOrientation AType1,
                                        TypeGenreOrientation AType2) {
  TXiOrientationEleve& orientations = Orientations(Base());
  const int32_t limite = LimiteDemandesFamille(ANumeroEleve);
  uint32_t rang = 1;
  for (const uint32_t source : orientations.OrientationsDEleve(ANumeroEleve)) {
    // The rank is widened to a signed type because comparing it directly with a negative limit
    // would turn that limit into a huge unsigned number. With a limit of 0, rank 1 already ends
    // the loop.
    if (static_cast<int64_t>(rang) > limite) break;
    // A copy, so the source values hold whatever the creation and the change below do to the
    // table.
    const TypeOrientationEleve depuis = orientations.Donnees(source);
    if (depuis.GenreOrientation != AType1) continue;
    uint32_t cible = orientations.OrientationDEleve(ANumeroEleve, AType2, rang);
    // A new target receives only its pupil, type and rank here; the rest is filled by the same
    // lines that update an existing one.
    if (cible == 0) {
      TypeOrientationEleve nouvelle = orientations.NouvelArticle();
      nouvelle.NumeroEleve = ANumeroEleve;
      nouvelle.GenreOrientation = AType2;
      nouvelle.Ordre = rang;
      cible = orientations.Creer(nouvelle);
    }
    // The council's opinion and the parents' answer on the target stay.
    TypeOrientationEleve vers = orientations.Donnees(cible);
    vers.NumeroOrientation = depuis.NumeroOrientation;
    vers.NumeroSpecialite = depuis.NumeroSpecialite;
    vers.NumeroEtablissement = depuis.NumeroEtablissement;
    vers.NumeroOption = depuis.NumeroOption;
    vers.Commentaire = depuis.Commentaire;
    vers.NumeroZone = depuis.NumeroZone;
    vers.OrigineSaisie = depuis.OrigineSaisie;
    Modifier(cible, vers);
    // The rank advances only after a copy, so wishes of other types use up neither a rank nor the
    // limit.
    ++rang;
  }
}

TRef<IResultat> TServiceOrientationEleve::ReporterOrientationTableauElevesDeType1VersType2(
    const std::vector<uint32_t>& ATableauEleves, TypeGenreOrientation AType1,
    TypeGenreOrientation AType2, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()),
      [&](uint32_t AEleve) { Reporter(AEleve, AType1, AType2); }, false);
}

void TServiceOrientationEleve::Supprimer(uint32_t ANumeroOrientationEleve) {
  TXiOrientationEleve& orientations = Orientations(Base());
  // Checked before the documents are touched, so a wish that may not be deleted keeps its links.
  VerifierArticleSupprimable(*this, orientations, ANumeroOrientationEleve);
  // The pupil's documents forget the wish; a base without their service has none.
  if (const TRef<IServiceDocJointEleve> documents = ServiceDeBase<IServiceDocJointEleve>(&Base()))
    documents->MAJSurSuppressionEvenementVS(GEVS_OrientationEleve, ANumeroOrientationEleve);
  orientations.Supprimer(ANumeroOrientationEleve);
}

TRef<IResultat> TServiceOrientationEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauOrientationEleve, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauOrientationEleve, AOption, Orientations(Base()),
                                 [&](uint32_t AOrientation) { Supprimer(AOrientation); });
}

void TServiceOrientationEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceOrientationEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // The zone table is passed as a pointer that may be null, since a base can lack it; the other
  // two are required.
  DeclarerNumerosArticles(description, NumerosArticlesServiceOrientationEleve(), RuzBase(),
                          {{"OrientationEleve", &Orientations(base)},
                           {"Eleve", &TableDeBase<TXiEleve>(base)},
                           {"Zone", TableDeBaseSiPresente<TXiZone>(base)}});
  // These two methods receive a whole row instead of a number, so their parameter is declared
  // separately.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AOrientationEleve", RuzBase(),
                           &Orientations(base));
}

}  // namespace calvane
