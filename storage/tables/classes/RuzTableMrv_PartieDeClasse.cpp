#include "storage/tables/classes/RuzTableMrv_PartieDeClasse.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSMatiereInexistantePartie{
    "RuzTableMrv_PartieDeClasse_SMatiereInexistante", 89100, "Matière inexistante"};
constexpr TChaineRessource kSParentEcriturePartie{"RuzTableMrv_PartieDeClasse_SParentEcriture",
                                                  89101, "Erreur conversion sérialisation %s"};

template <class X>
X* TablePartieDeClasse(const TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

}  // namespace

void TRuzPartieDeClasse::RuzVersArticle(const TypeRuzPartieDeClasse& ARuz,
                                        TypePartieDeClasse& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Effectif = ARuz.Effectif;
  AArticle.HorsEnseignement = ARuz.HorsEnseignement;
  AArticle.NomDivisionGEP = ARuz.NomDivisionGEP;
  AArticle.GenerationAutomatique = ARuz.GenerationAutomatique;
  AArticle.Fantomitude = fPartieNonFantome;
  AArticle.NumeroClasse =
      IdentVersNumero(TablePartieDeClasse<TXiClasse>(base), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroPartition =
      IdentVersNumero(TablePartieDeClasse<TXiPartition>(base), ARuz.IdentPartition, false, AErreur);
  AArticle.NumeroDivisionGEP = IdentVersNumero(TablePartieDeClasse<TXiDivisionGEP>(base),
                                               ARuz.IdentDivisionGEP, false, AErreur);
  AArticle.ValeurGeneration = ARuz.GenerationAutomatique == GAPMatiere
                                  ? IdentVersNumero(TablePartieDeClasse<TXiMatiere>(base),
                                                    ARuz.ValeurGeneration, true, AErreur)
                                  : ARuz.ValeurGeneration;
}

void TRuzPartieDeClasse::ArticleVersRuz(const TypePartieDeClasse& AArticle,
                                        TypeRuzPartieDeClasse& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Effectif = AArticle.Effectif;
  ARuz.HorsEnseignement = AArticle.HorsEnseignement;
  ARuz.NomDivisionGEP = AArticle.NomDivisionGEP;
  ARuz.GenerationAutomatique = AArticle.GenerationAutomatique;
  ARuz.IdentClasse =
      NumeroVersIdent(TablePartieDeClasse<TXiClasse>(base), AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentPartition = NumeroVersIdent(TablePartieDeClasse<TXiPartition>(base),
                                        AArticle.NumeroPartition, false, AErreur);
  ARuz.IdentDivisionGEP = NumeroVersIdent(TablePartieDeClasse<TXiDivisionGEP>(base),
                                          AArticle.NumeroDivisionGEP, false, AErreur);
  ARuz.ValeurGeneration = AArticle.ValeurGeneration;
  if (AArticle.GenerationAutomatique != GAPMatiere) return;
  const TXiMatiere* matieres = TablePartieDeClasse<TXiMatiere>(base);
  ARuz.ValeurGeneration = matieres && matieres->ArticleExiste(AArticle.ValeurGeneration)
                              ? matieres->Donnees(AArticle.ValeurGeneration).Ident
                              : 0;
  if (ARuz.ValeurGeneration == 0)
    AjouterErreurFormat(calvane::Creer<TErreur>(ChaineRessource(kSMatiereInexistantePartie)),
                        AErreur, ChaineRessource(kSParentEcriturePartie),
                        {TCustomRuzDonnee::GetNom()});
}

void TGestionnaireArticlesInitiauxPartieDeClasse::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = FTable.PartieDeNom(0, "");
  if (numero == 0 && !ACreationInterdite) {
    try {
      const TXiClasse* classes = TablePartieDeClasse<TXiClasse>(FBase);
      TypePartieDeClasse partie = FTable.NouvelArticle();
      partie.NumeroClasse = classes ? classes->NumeroClasseVide : 0;
      numero = FTable.Creer(partie);
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  FTable.NumeroPartieVide = numero;
}

TRuzXi* InstancierTableStockee(const TXiPartieDeClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPartieDeClasse;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzPartieDeClasse, X>(APremiereVersion, ANom);
  if (auto* parties = TablePartieDeClasse<X>(ARuzBase))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxPartieDeClasse>(*parties, ARuzBase));
  return table;
}

void EnregistrerRuzTableMrv_PartieDeClasse() {
  static constexpr TChaineRessource chaines[] = {kSMatiereInexistantePartie,
                                                 kSParentEcriturePartie};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
