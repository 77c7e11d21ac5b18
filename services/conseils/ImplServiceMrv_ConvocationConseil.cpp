/*
 * Creates, changes and deletes the rows that convoke a person to a class council, each row holding
 * the council, a genre and a number that has a meaning only within that genre. TableDuGenre turns
 * the genre into the table that owns the number; it serves the existence check made before a row
 * is pointed at another person and the argument descriptions in DeclarerProxies. Creer and
 * CreerObligatoire look for a clash of staff roles first, then share one builder for the row. The
 * array methods run the single-row methods line by line.
 */
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiConvocationConseil& Convocations(TBaseXi& ABase) {
  return TableDeBase<TXiConvocationConseil>(ABase);
}

// A null table is turned into the error for a missing row, so the caller gets an exception whether
// the table is lacking or the number is unknown in it. Nothing has been written at this point.
void VerifierConvoque(TBaseXi& ABase, TypeGenreConvocationConseil AGenre, uint32_t AConvoque) {
  TXiClientServeur_* table = TServiceConvocationConseil::TableDuGenre(ABase, AGenre);
  if (!table) throw EExceptionArticleInexistant(nullptr, AConvoque);
  table->VerifierArticleExiste(AConvoque, false);
}

}  // namespace

// Both staff genres lead to the same table, so one number means the same person under either;
// VerifierUnicite rests on this. Null comes back when the base lacks the table or the genre is
// none of the four, and the caller has to allow for it.
TXiClientServeur_* TServiceConvocationConseil::TableDuGenre(TBaseXi& ABase,
                                                            TypeGenreConvocationConseil AGenre) {
  switch (AGenre) {
    case GCC_President:
    case GCC_AutrePersonnel:
      return TableDeBaseSiPresente<TXiPersonnel>(ABase);
    case GCC_Eleve:
      return TableDeBaseSiPresente<TXiEleve>(ABase);
    case GCC_Responsable:
      return TableDeBaseSiPresente<TXiResponsable>(ABase);
  }
  return nullptr;
}

// Searches for the opposite staff role, not for the same one: to make staff member 12 president of
// council 5, it looks for a GCC_AutrePersonnel row with 12 and 5 and refuses when there is one.
// Pupils and responsible persons have no opposite role and return at once.
void TServiceConvocationConseil::VerifierUnicite(uint32_t ANumeroConseil,
                                                 TypeGenreConvocationConseil AGenre,
                                                 uint32_t AConvoque) {
  TypeGenreConvocationConseil autre;
  if (AGenre == GCC_President)
    autre = GCC_AutrePersonnel;
  else if (AGenre == GCC_AutrePersonnel)
    autre = GCC_President;
  else
    return;
  if (Convocations(Base()).ChercherConvocation(autre, AConvoque, ANumeroConseil) != 0)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
}

void TServiceConvocationConseil::CreerSurModele(TypeConvocationConseil& AConvocationConseil,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = Convocations(Base()).Creer(AConvocationConseil);
}

namespace {

// A new convocation row; the president's is always obligatory.
uint32_t CreerConvocation(TXiConvocationConseil& AConvocations, uint32_t ANumeroConseil,
                          TypeGenreConvocationConseil AGenreConvoque, uint32_t ANumeroConvoque,
                          bool AObligatoire) {
  TypeConvocationConseil convocation = AConvocations.NouvelArticle();
  convocation.NumeroConseil = ANumeroConseil;
  convocation.GenreConvoque = AGenreConvoque;
  convocation.NumeroConvoque = ANumeroConvoque;
  // Creer passes false here, so a pupil's row is stored as not obligatory, while a GCC_President
  // row is stored as obligatory all the same.
  convocation.EstObligatoire = AObligatoire || AGenreConvoque == GCC_President;
  return AConvocations.Creer(convocation);
}

}  // namespace

void TServiceConvocationConseil::Creer(uint32_t ANumeroConseil,
                                       TypeGenreConvocationConseil AGenreConvoque,
                                       uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
  // The check runs before the insertion, so a refusal leaves no row behind and ANumeroCree as the
  // caller had it.
  VerifierUnicite(ANumeroConseil, AGenreConvoque, ANumeroConvoque);
  ANumeroCree = CreerConvocation(Convocations(Base()), ANumeroConseil, AGenreConvoque,
                                 ANumeroConvoque, false);
}

void TServiceConvocationConseil::CreerObligatoire(uint32_t ANumeroConseil,
                                                  TypeGenreConvocationConseil AGenreConvoque,
                                                  uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
  VerifierUnicite(ANumeroConseil, AGenreConvoque, ANumeroConvoque);
  ANumeroCree =
      CreerConvocation(Convocations(Base()), ANumeroConseil, AGenreConvoque, ANumeroConvoque, true);
}

void TServiceConvocationConseil::ModifierRessourceConvoquee(
    uint32_t ANumeroConvocationConseil, TypeGenreConvocationConseil AGenreConvoque,
    uint32_t ANumeroConvoque) {
  // The number is looked up under the new genre before the row is opened for change: 12 as
  // GCC_Eleve is a pupil, 12 as GCC_President a staff member. Genre and number are then replaced
  // together, as one without the other would point at a different person.
  VerifierConvoque(Base(), AGenreConvoque, ANumeroConvoque);
  ModifierChampService(*this, Convocations(Base()), ANumeroConvocationConseil,
                       [&](TypeConvocationConseil& AConvocation) {
                         AConvocation.GenreConvoque = AGenreConvoque;
                         AConvocation.NumeroConvoque = ANumeroConvoque;
                       });
}

TRef<IResultat> TServiceConvocationConseil::ModifierRessourceConvoqueeTableau(
    const std::vector<uint32_t>& ATableauConvocations, TypeGenreConvocationConseil AGenreConvoque,
    uint32_t ANumeroConvoque, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauConvocations, AOption, Convocations(Base()), [&](uint32_t ALigne) {
        ModifierRessourceConvoquee(ALigne, AGenreConvoque, ANumeroConvoque);
      });
}

void TServiceConvocationConseil::ModifierRessourceConvoqueeEtObligatoire(
    uint32_t ANumeroConvocationConseil, TypeGenreConvocationConseil AGenreConvoque,
    uint32_t ANumeroConvoque, bool AEstObligatoire) {
  VerifierConvoque(Base(), AGenreConvoque, ANumeroConvoque);
  ModifierChampService(*this, Convocations(Base()), ANumeroConvocationConseil,
                       [&](TypeConvocationConseil& AConvocation) {
                         AConvocation.GenreConvoque = AGenreConvoque;
                         AConvocation.NumeroConvoque = ANumeroConvoque;
                         AConvocation.EstObligatoire = AEstObligatoire;
                       });
}

void TServiceConvocationConseil::ModifierEstObligatoire(uint32_t ANumeroConvocationConseil,
                                                        bool AEstObligatoire) {
  // Genre and number stay as they are, so the person is not looked up again.
  ModifierChampService(
      *this, Convocations(Base()), ANumeroConvocationConseil,
      [&](TypeConvocationConseil& AConvocation) { AConvocation.EstObligatoire = AEstObligatoire; });
}

void TServiceConvocationConseil::Supprimer(uint32_t ANumeroConvocationConseil) {
  TXiConvocationConseil& convocations = Convocations(Base());
  convocations.VerifierArticleExiste(ANumeroConvocationConseil, false);
  convocations.Supprimer(ANumeroConvocationConseil);
}

TRef<IResultat> TServiceConvocationConseil::SupprimerTableau(
    const std::vector<uint32_t>& ATableauConvocationsConseil, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauConvocationsConseil, AOption, Convocations(Base()),
                                 [this](uint32_t ALigne) { Supprimer(ALigne); });
}

void TServiceConvocationConseil::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceConvocationConseil>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceConvocationConseil(), RuzBase(),
                          {{"ConvocationConseil", &Convocations(Base())},
                           {"ConseilDeClasse", TableDeBaseSiPresente<TXiConseilDeClasse>(Base())}});
  // The entries carry no genre name, so their position ties them to a genre; the first and last
  // are the same staff table. An entry is null when the base lacks the table.
  DeclarerNumerosArticlesSelonGenre(
      description, NumerosArticlesServiceConvocationConseil(), RuzBase(),
      "TypeGenreConvocationConseil",
      {TableDuGenre(Base(), GCC_President), TableDuGenre(Base(), GCC_Eleve),
       TableDuGenre(Base(), GCC_Responsable), TableDuGenre(Base(), GCC_AutrePersonnel)});
  DeclarerArticleService(description, "CreerSurModele", "AConvocationConseil", RuzBase(),
                         &Convocations(Base()));
}

}  // namespace calvane
