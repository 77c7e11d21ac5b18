#include "storage/tables/cahierdetexte/RuzTableMrv_Progression.h"

#include <exception>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

namespace {

void LireProgression(const TRuzXiMrv& ATable, const TypeRuzProgressionAvant23& ARuz,
                     TypeProgression& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Titre = ARuz.Titre;
  AArticle.NumeroNiveau =
      ATable.IdentVersNumero(base.TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroMatiere =
      ATable.IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  AArticle.ReferenceBO = ARuz.ReferenceBO;
}

}  // namespace

void TRuzProgression::RuzVersArticle(const TypeRuzProgression& ARuz, TypeProgression& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  LireProgression(*this, ARuz, AArticle, AErreur);
  AArticle.EstPublic = ARuz.EstPublic;
}

void TRuzProgression::ArticleVersRuz(const TypeProgression& AArticle, TypeRuzProgression& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.Titre = AArticle.Titre;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.ReferenceBO = AArticle.ReferenceBO;
  ARuz.EstPublic = AArticle.EstPublic;
}

void TRuzProgressionAvant23::RuzVersArticle(const TypeRuzProgressionAvant23& ARuz,
                                            TypeProgression& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  LireProgression(*this, ARuz, AArticle, AErreur);
  AArticle.EstPublic = false;
}

void TConvertisseurCreationProgressionParDefautAvant21::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  try {
    const TListeProxiesServicesInvocables* services = FBase.Services();
    if (!services) return;
    if (const TRef<IServiceProgression> service =
            services->GetProxyParInterface<IServiceProgression>())
      service->CreerParDefaut();
  } catch (const std::exception&) {
    // The progressions stay as read.
  }
}

TRuzXi* InstancierTableStockee(const TXiProgression*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  if (ARuzBase.ProduitLu() == PQS_CALVANE && VersionAvant(version, TypeVersion{21})) {
    TRuzXi* table = ARuzBase.AjouterTable<TRuzProgression, TXiProgression>(APremiereVersion, ANom);
    if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs())
      convertisseurs->AjouterConvertisseur(
          TConvertisseurCreationProgressionParDefautAvant21::kNom,
          CreerPossede<TConvertisseurCreationProgressionParDefautAvant21>(ARuzBase.BaseXi()));
    return table;
  }
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzProgressionAvant23, TXiProgression>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzProgression, TXiProgression>(APremiereVersion, ANom);
}

}  // namespace calvane
