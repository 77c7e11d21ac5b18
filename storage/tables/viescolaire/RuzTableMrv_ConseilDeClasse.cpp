/*
 * Handles what a new class council does to its course, and converts the convocations to councils.
 * A created council is read back, its course is found through it, and the course is changed only
 * if its state requires it. For a convocation, the kind of person decides which table the person's
 * ident or number refers to, in both directions.
 */
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/responsables/TableMrv_Responsable.h"

namespace calvane {

void TRuzConseilDeClasse::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TRuzXiMrvGenerique::ApresModification(AModification, ANumero);
  // Changes other than a creation stop here, as does a creation with no table attached.
  if (AModification != kCreation || !Table()) return;
  TypeConseilDeClasse conseil;
  Table()->LireArticle(ANumero, conseil);
  auto* cours = dynamic_cast<TXiCours*>(RuzBaseMrv().TableDeClasse<TXiCours>());
  TypeCours article;
  // A council whose course cannot be found is left as it is, with no error raised.
  if (!cours || !cours->LireArticleSiExistant(conseil.NumeroCours, article)) return;
  // A course already in the timetable and not extracted needs no change, so no modification is
  // issued. One with DansDomaine true and EstExtrait true goes on and has the second flag cleared.
  if (article.DansDomaine && !article.EstExtrait) return;
  article.EstExtrait = false;
  article.DansDomaine = true;
  cours->Modifier(conseil.NumeroCours, article);
}

TXiClientServeur_* TRuzConvocationConseil::TableConvoque(uint8_t AGenre) const {
  switch (AGenre) {
    case GCC_Eleve:
      return RuzBaseMrv().TableDeClasse<TXiEleve>();
    case GCC_Responsable:
      return RuzBaseMrv().TableDeClasse<TXiResponsable>();
    // The president and other staff share the personnel table, so the kind alone tells them apart.
    case GCC_President:
    case GCC_AutrePersonnel:
      return RuzBaseMrv().TableDeClasse<TXiPersonnel>();
    default:
      return nullptr;
  }
}

void TRuzConvocationConseil::RuzVersArticle(const TypeRuzConvocationConseil& ARuz,
                                            TypeConvocationConseil& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroConseil = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiConseilDeClasse>(),
                                           ARuz.IdentConseil, true, AErreur);
  // The kind is copied as it stands, even beyond the last known value, so it survives a read
  // followed by a write.
  AArticle.GenreConvoque = ARuz.GenreConvoque;
  // A kind this program does not know is kept, its person left unconverted.
  AArticle.NumeroConvoque =
      ARuz.GenreConvoque <= GCC_AutrePersonnel
          ? IdentVersNumero(TableConvoque(ARuz.GenreConvoque), ARuz.IdentConvoque, true, AErreur)
          : 0;
  AArticle.EstObligatoire = ARuz.EstObligatoire;
}

void TRuzConvocationConseil::ArticleVersRuz(const TypeConvocationConseil& AArticle,
                                            TypeRuzConvocationConseil& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentConseil = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiConseilDeClasse>(),
                                      AArticle.NumeroConseil, true, AErreur);
  ARuz.GenreConvoque = AArticle.GenreConvoque;
  // The range test relies on GCC_AutrePersonnel being the highest known kind; a new kind above it
  // needs this bound, the one used on reading and the switch changed together. Beyond the bound
  // the ident written is 0.
  ARuz.IdentConvoque = AArticle.GenreConvoque <= GCC_AutrePersonnel
                           ? NumeroVersIdent(TableConvoque(AArticle.GenreConvoque),
                                             AArticle.NumeroConvoque, true, AErreur)
                           : 0;
  ARuz.EstObligatoire = AArticle.EstObligatoire;
}

}  // namespace calvane
