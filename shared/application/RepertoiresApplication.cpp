/*
 * Works out where the application's data folders lie. The roots come from the machine's key store
 * or, failing that, from the platform, and RepertoireApplication then adds one path element after
 * another according to the level. The functions keep no state between calls, and the folder is
 * created only on request.
 */
#include "shared/application/RepertoiresApplication.h"

#include <filesystem>

#include "foundation/objet/ProduitsQuelm.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/processus/Processus.h"
#include "platform/registre/MagasinCles.h"

namespace calvane {

namespace {

std::string AvecSeparateur(std::string ADossier) {
  if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

std::string Majuscules(std::string ATexte) {
  // toupper is undefined for negative char values, hence the cast; the bytes are raised one by
  // one.
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

std::string DossierExecutable() {
  return AvecSeparateur(std::filesystem::path(CheminExecutable()).parent_path().string());
}

}  // namespace

TypeRacinesDonnees LireRacinesDonnees() {
  TypeRacinesDonnees racines;
  try {
    const TMagasinCles magasin(FichierRacineRegistre("machine"));
    racines.Commune =
        magasin.LireValeur(KCleSurchargeRepertoires, "CSIDL_COMMON_APPDATA").value_or("");
    racines.Utilisateur =
        magasin.LireValeur(KCleSurchargeRepertoires, "CSIDL_APPDATA").value_or("");
  } catch (const std::exception&) {
    // Both are reset together, since the second read may throw after the first has succeeded; the
    // empty roots then take the platform's folders below.
    racines = {};
  }
  if (racines.Commune.empty()) racines.Commune = DossierDonneesProgramme();
  if (racines.Utilisateur.empty()) racines.Utilisateur = DossierDonneesApplication();
  return racines;
}

// Version 3.1.7 with the label "L" gives "VERSION 3-1 (L)".
std::string NomRepertoireVersion(const TypeVersion& AVersion, const std::string& ALibelle) {
  return "VERSION " + TypeVersion(AVersion, 2).EnChaine("-") + " (" + ALibelle + ")";
}

std::string RepertoireApplication(IInformationApplication& AInformation,
                                  const TypeRacinesDonnees& ARacines, TypeRacineRepertoire ARacine,
                                  int32_t ANiveau, uint32_t AOptions,
                                  const std::string& ANomSupplementaire,
                                  const std::string& ADossierApplication) {
  std::string racine;
  switch (ARacine) {
    case RR_DonneesCommunes:
      racine = ARacines.Commune;
      break;
    case RR_DonneesUtilisateur:
      racine = ARacines.Utilisateur;
      break;
    case RR_Temporaire:
      racine = DossierTemporaire();
      break;
  }
  std::string dossier;
  if (!racine.empty()) {
    dossier = AvecSeparateur(racine) + "QuelmSorbalint/";
    if (ANiveau != 0) dossier += AInformation.MotProduit() + "/";
    // Level 0 stops at the shared folder, 1 adds the product word, 2 the application, and 3 or 4 a
    // further element below it, for all versions or for one.
    if (ANiveau != 0 && ANiveau != 1)
      dossier +=
          (ADossierApplication.empty() ? AInformation.CodeGenre() : ADossierApplication) + "/";
    if (ANiveau == 3) dossier += "TOUTES VERSIONS/";
    if (ANiveau == 4)
      dossier += NomRepertoireVersion(AInformation.Version(), AInformation.LibelleAnnee()) + "/";
  } else {
    // Without a root the level is ignored and the program's own folder is used.
    dossier = DossierExecutable();
  }
  if (AOptions & KRepertoireAvecLangue) dossier += Majuscules(CodePaysDistribution()) + "/";
  if (!ANomSupplementaire.empty()) dossier += ANomSupplementaire;
  dossier = AvecSeparateur(dossier);
  // This overload throws, so a folder that cannot be made stops the caller instead of returning a
  // path.
  if (AOptions & KRepertoireCree) std::filesystem::create_directories(dossier);
  return dossier;
}

}  // namespace calvane
