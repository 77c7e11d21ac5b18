#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

const char* ClasseGroupeServiceGEP(TypeGenreGroupeServiceGEP AGenre) {
  return AGenre == EstUnGroupeGEP ? "TXiGroupeGEP" : "TXiDivisionGEP";
}

}  // namespace

void TRuzServiceGEP::RuzVersArticle(const TypeRuzServiceGEP& ARuz, TypeServiceGEP& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreGroupe = ARuz.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  AArticle.Matricule = ARuz.Matricule;
  AArticle.NumeroAgent = ARuz.NumeroAgent;
  AArticle.NumeroModalite =
      IdentVersNumero(base.TableParNomClasse("TXiModaliteGEP"), ARuz.IdentModalite, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiereGEP"), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(base.TableParNomClasse("TXiProfesseurGEP"),
                                              ARuz.IdentProfesseur, false, AErreur);
  AArticle.NumeroGroupe =
      IdentVersNumero(base.TableParNomClasse(ClasseGroupeServiceGEP(AArticle.GenreGroupe)),
                      ARuz.IdentGroupe, true, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(base.TableParNomClasse("TXiDisciplineGEP"),
                                              ARuz.IdentDiscipline, false, AErreur);
  AArticle.DureeEnseignee = ARuz.DureeEnseignee;
  AArticle.DureeEnseignementGroupe = ARuz.DureeEnseignementGroupe;
  AArticle.DureeCoursPlaces = ARuz.DureeCoursPlaces;
  AArticle.DureePonderee = ARuz.DureePonderee;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.Traite = ARuz.Traite;
  AArticle.NumeroEtablissement = IdentVersNumero(base.TableParNomClasse("TXiEtablissementBase"),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzServiceGEP::ArticleVersRuz(const TypeServiceGEP& AArticle, TypeRuzServiceGEP& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.TypeGroupe = AArticle.GenreGroupe == EstUnGroupeGEP;
  ARuz.Matricule = AArticle.Matricule;
  ARuz.NumeroAgent = AArticle.NumeroAgent;
  ARuz.IdentModalite = NumeroVersIdent(base.TableParNomClasse("TXiModaliteGEP"),
                                       AArticle.NumeroModalite, true, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMatiereGEP"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseurGEP"),
                                         AArticle.NumeroProfesseur, false, AErreur);
  ARuz.IdentGroupe =
      NumeroVersIdent(base.TableParNomClasse(ClasseGroupeServiceGEP(AArticle.GenreGroupe)),
                      AArticle.NumeroGroupe, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableParNomClasse("TXiDisciplineGEP"),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.DureeEnseignee = AArticle.DureeEnseignee;
  ARuz.DureeEnseignementGroupe = AArticle.DureeEnseignementGroupe;
  ARuz.DureeCoursPlaces = AArticle.DureeCoursPlaces;
  ARuz.DureePonderee = AArticle.DureePonderee;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  ARuz.Traite = AArticle.Traite;
  ARuz.IdentEtablissement = NumeroVersIdent(base.TableParNomClasse("TXiEtablissementBase"),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

}  // namespace calvane
