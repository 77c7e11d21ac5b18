/*
 * Converts the rows of the services between their stored form and their in-memory form. Plain
 * values are copied, and six references are translated between Ident and number through the table
 * each one points into. The group reference is the special case: its table depends on the kind of
 * group, which is stored as a bool. The two conversions must stay symmetrical, with the same
 * tables and the same flags, for a row to survive a save and a load.
 */
#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Tests for EstUnGroupeGEP, as ArticleVersRuz does when it sets the stored flag, so that the flag
// and the table agree. Whatever is not a group goes to the divisions.
TXiClientServeur_* TableGroupeServiceGEP(const TRuzBaseMrv& ABase,
                                         TypeGenreGroupeServiceGEP AGenre) {
  return AGenre == EstUnGroupeGEP ? ABase.TableDeClasse<TXiGroupeGEP>()
                                  : ABase.TableDeClasse<TXiDivisionGEP>();
}

}  // namespace

void TRuzServiceGEP::RuzVersArticle(const TypeRuzServiceGEP& ARuz, TypeServiceGEP& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // Has to be set before NumeroGroupe, whose lookup reads AArticle.GenreGroupe. With TypeGroupe
  // true, IdentGroupe 12 is looked up among the groups; with false, among the divisions.
  AArticle.GenreGroupe = ARuz.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  AArticle.Matricule = ARuz.Matricule;
  // Despite its name this is a text, not a row number, so it is copied without any lookup.
  AArticle.NumeroAgent = ARuz.NumeroAgent;
  AArticle.NumeroModalite =
      IdentVersNumero(base.TableDeClasse<TXiModaliteGEP>(), ARuz.IdentModalite, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiereGEP>(), ARuz.IdentMatiere, true, AErreur);
  // The teacher and the discipline pass false where the other four references pass true;
  // ArticleVersRuz makes the same distinction.
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseurGEP>(), ARuz.IdentProfesseur, false, AErreur);
  AArticle.NumeroGroupe = IdentVersNumero(TableGroupeServiceGEP(base, AArticle.GenreGroupe),
                                          ARuz.IdentGroupe, true, AErreur);
  AArticle.NumeroDiscipline =
      IdentVersNumero(base.TableDeClasse<TXiDisciplineGEP>(), ARuz.IdentDiscipline, false, AErreur);
  AArticle.DureeEnseignee = ARuz.DureeEnseignee;
  AArticle.DureeEnseignementGroupe = ARuz.DureeEnseignementGroupe;
  AArticle.DureeCoursPlaces = ARuz.DureeCoursPlaces;
  AArticle.DureePonderee = ARuz.DureePonderee;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.Traite = ARuz.Traite;
  // The same AErreur goes through all six lookups and is not tested between them, so an error
  // reported by one does not by itself keep the later fields from being filled.
  AArticle.NumeroEtablissement = IdentVersNumero(base.TableDeClasse<TXiEtablissementBase>(),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzServiceGEP::ArticleVersRuz(const TypeServiceGEP& AArticle, TypeRuzServiceGEP& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // The flag keeps only "group or not": a kind other than EstUnGroupeGEP is stored as false and
  // comes back as EstUneDivisionGEP.
  ARuz.TypeGroupe = AArticle.GenreGroupe == EstUnGroupeGEP;
  ARuz.Matricule = AArticle.Matricule;
  ARuz.NumeroAgent = AArticle.NumeroAgent;
  ARuz.IdentModalite =
      NumeroVersIdent(base.TableDeClasse<TXiModaliteGEP>(), AArticle.NumeroModalite, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiereGEP>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseurGEP>(),
                                         AArticle.NumeroProfesseur, false, AErreur);
  // Reads the kind from the in-memory row, not from ARuz.TypeGroupe; both come from the same test,
  // so the Ident saved belongs to the table that the flag will select on loading.
  ARuz.IdentGroupe = NumeroVersIdent(TableGroupeServiceGEP(base, AArticle.GenreGroupe),
                                     AArticle.NumeroGroupe, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableDeClasse<TXiDisciplineGEP>(),
                                         AArticle.NumeroDiscipline, false, AErreur);
  // The durations are copied without conversion in both directions, so the two forms have to keep
  // the same unit.
  ARuz.DureeEnseignee = AArticle.DureeEnseignee;
  ARuz.DureeEnseignementGroupe = AArticle.DureeEnseignementGroupe;
  ARuz.DureeCoursPlaces = AArticle.DureeCoursPlaces;
  ARuz.DureePonderee = AArticle.DureePonderee;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  ARuz.Traite = AArticle.Traite;
  ARuz.IdentEtablissement = NumeroVersIdent(base.TableDeClasse<TXiEtablissementBase>(),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

}  // namespace calvane
