/*
 * Ties reading and writing the external-file table to the copies kept for undoing file changes,
 * and describes its rows as an SQL table. Once a read ends, the base's file service may roll the
 * physical files back to match the rows; once a write ends, it drops the copies, as the rows
 * written now match the files. Option bits of the base can turn either step off, and a base
 * without the service skips both. Filling SQL values relies on the column names declared by the
 * description.
 */
#include "storage/tables/fichiers/RuzTableCP_FichierExterne.h"

#include <limits>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The first placeholder takes the relative path and the second the size in bytes, the order in
// which RemplirValeurs supplies them.
constexpr TChaineRessource kSTailleFichierExterneHorsColonne{
    "RuzFichierExterne_STailleHorsColonne", 91000,
    "Taille du fichier externe « %s » trop grande pour sa colonne : %s octets"};

// The external-file service of the base's list; null when it has none.
TRef<IServiceFichierExterne> ServiceFichierExterneDeBase(TBaseXi& ABase) {
  TListeProxiesServicesInvocables* services = ABase.Services();
  // Asks whether the interface is listed before requesting its proxy, so a base without this
  // service yields null and the callers do nothing.
  if (!services || !services->ProxyRecense(IServiceFichierExterne::IID)) return nullptr;
  return services->GetProxyParInterface<IServiceFichierExterne>();
}

}  // namespace

void TRuzFichierExterneCP::TerminerLectureTable(TRef<IErreur>& AErreur) {
  // The inherited end of the read runs first, whatever the options; the early returns below skip
  // the rollback alone.
  TRuzXiMrv::TerminerLectureTable(AErreur);
  if (RuzBaseMrv().GetEtats() & kOptionSansRollBack) return;
  // Without application information the versions cannot be compared, so nothing is rolled back.
  const TRef<IInformationApplication> information = InformationApplication();
  if (!information) return;
  // Copies left by a program of another version are not ours to replay.
  if (TypeVersion(information->Version(), 3) != TypeVersion(RuzBaseMrv().GetVersionLogicielle(), 3))
    return;
  if (const TRef<IServiceFichierExterne> service = ServiceFichierExterneDeBase(BaseXiMrv()))
    service->RollBack();
}

void TRuzFichierExterneCP::EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  // The rows go first: if this call throws, the finishing step is not reached and the copies
  // remain available for a rollback.
  TRuzXiMrvType::EcrireDonnees(AFormateur, AErreur);
  TerminerEcritureTable(AErreur);
}

void TRuzFichierExterneCP::TerminerEcritureTable(TRef<IErreur>&) {
  if (RuzBaseMrv().GetEtats() & kOptionSansSuppressionRollBack) return;
  if (const TRef<IServiceFichierExterne> service = ServiceFichierExterneDeBase(BaseXiMrv()))
    service->SupprimerRollBackInformations();
}

bool TRuzFichierExterneCP::DecrireStructure(TStructureTable& AStructure) {
  AStructure.SetNom("ORV_FICHIEREXTERNE");
  // Sets the null rule before handing ownership to the structure, since the pointer is empty after
  // the move. The raw pointer returned does not own the field and serves to name it in the key and
  // index below.
  const auto champ = [&AStructure](std::unique_ptr<TStructureChamp> AChamp, bool ANullInterdit) {
    AChamp->SetNullInterdit(ANullInterdit);
    return AStructure.AjouterChamp(std::move(AChamp));
  };
  TStructureChamp* ident = champ(CreerPossede<TStructureChampCardinal>("IDENT"), true);
  TStructureChamp* genre = champ(CreerPossede<TStructureChampCardinal>("GENRE"), true);
  TStructureChamp* chemin = champ(CreerPossede<TStructureChampChaine>("CHEMINRELATIF", 255), true);
  // Size and checksum may be null, unlike the three fields above, which the key and the index use.
  champ(CreerPossede<TStructureChampInteger>("TAILLE"), false);
  champ(CreerPossede<TStructureChampChaine>("CHECKSUM", 65), false);
  AStructure.SetContraintePK(
      CreerPossede<TStructureContraintePK>("PK_ORV_FICHIEREXTERNE", std::vector{ident}));
  AStructure.AjouterIndex(
      CreerPossede<TStructureIndex>("IX_ORV_FICHIEREXTERNE", std::vector{genre, chemin}, true));
  return true;
}

// The size is checked before any value is set, so a refused row leaves AValeurs untouched. The
// largest size accepted is 2147483647; 2147483648 raises.
void TRuzFichierExterneCP::RemplirValeurs(TValeursStructure& AValeurs,
                                          const TypeRuzFichierExterneCP& ARuz) {
  // The column holds 32 signed bits: a larger size cut to its low bits would
  // record a wrong, even negative, size.
  if (ARuz.Taille > std::numeric_limits<int32_t>::max() ||
      ARuz.Taille < std::numeric_limits<int32_t>::min())
    throw Exception(Formater(ChaineRessource(kSTailleFichierExterneHorsColonne),
                             {ARuz.CheminRelatif, std::to_string(ARuz.Taille)}));
  // These names must match those given in DecrireStructure, as the fields are found by name.
  AValeurs.GetChamp("IDENT")->SetValeur(ARuz.Ident);
  AValeurs.GetChamp("GENRE")->SetValeur(ARuz.Genre);
  AValeurs.GetChamp("CHEMINRELATIF")->SetValeur(ARuz.CheminRelatif);
  AValeurs.GetChamp("TAILLE")->SetValeur(static_cast<int32_t>(ARuz.Taille));
  AValeurs.GetChamp("CHECKSUM")->SetValeur(ARuz.Checksum);
}

void EnregistrerRuzTableCP_FichierExterne() {
  // Static storage keeps the texts alive after the call.
  static constexpr TChaineRessource chaines[] = {kSTailleFichierExterneHorsColonne};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
