#include "foundation/stockage/RuzBaseEcriture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "foundation/stockage/DisqueInfos.h"
#include "foundation/stockage/ExceptionsRuz.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr TChaineRessource kSErreurEcriture{"RuzBaseEcriture_SErreurEcriture", 61831,
                                            "Erreur écriture base"};
constexpr TChaineRessource kSMemeNom{
    "RuzBaseEcriture_SMemeNom", 61832,
    "Il est impossible de créer une copie de la base courante sous le nom de la base "
    "d'origine (%s)"};
constexpr TChaineRessource kSSuppression{
    "RuzBaseEcriture_SSuppression", 61833,
    "Impossible de supprimer les fichiers de même nom avant écriture"};
constexpr TChaineRessource kChaines[] = {kSErreurEcriture, kSMemeNom, kSSuppression};

constexpr const char* kDossierUtilisateurs = "UTILISATEURS";

fs::path DossierUtilisateurs(const std::string& ANomBase) {
  const fs::path base(ANomBase);
  return base.parent_path() / base.stem() / kDossierUtilisateurs;
}

std::string Hexa(uint32_t AValeur, int ALargeur) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%0*X", ALargeur, AValeur);
  return texte;
}

bool MemeNomSansCasse(const std::string& a, const std::string& b) {
  return EnMinuscules(a) == EnMinuscules(b);
}

}  // namespace

void EnregistrerRuzBaseEcriture() {
  DeclarerChainesRessources(kChaines);
}

std::string FichierParametresUtilisateur(const std::string& ANomBase, uint8_t AValeur1,
                                         int32_t AValeur2, uint8_t AValeur3,
                                         const std::string& AExtension) {
  const fs::path dossier = DossierUtilisateurs(ANomBase);
  const std::string debut = Hexa(AValeur1, 2) + "_" + Hexa(static_cast<uint32_t>(AValeur2), 8);
  const fs::path fichier = dossier / (debut + "_" + Hexa(AValeur3, 2) + "." + AExtension);
  const fs::path ancien = dossier / (debut + "." + AExtension);
  std::error_code erreur;
  if (fs::exists(ancien, erreur) && !fs::exists(fichier, erreur))
    fs::rename(ancien, fichier, erreur);
  return fichier.string();
}

void EcrireBase(TRuzBase& ABase, TStream& AFlux) {
  const std::string titre = ChaineRessource(kSErreurEcriture);
  TRef<IErreur> erreurs;
  const TClasseRuzFormatter* classe =
      ABase.GetListeFormatters() ? ABase.GetListeFormatters()->GetClasseParDefaut() : nullptr;
  if (!classe) throw EExceptionEcritureFichier(Creer<TErreur>(titre));
  struct TEtat {
    TRuzBase& Base;
    ~TEtat() { Base.DesactiverEtat(TRuzBase::kEtatEcriture); }
  } etat{ABase};
  ABase.ActiverEtat(TRuzBase::kEtatEcriture);
  try {
    TBinaryFormatter binaire(AFlux);
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    formateur->SetContexte(
        TRef<IContexteSerialisation>(static_cast<IContexteSerialisation*>(&ABase)));
    TRef<IErreur> erreur;
    formateur->EcrireEnteteBase(erreur);
    TErreur_::AttacherA(erreur, erreurs, titre);
    for (TCustomRuzDonnee* donnee : ABase.GetDonnees()) {
      erreur.Reset();
      formateur->EcrireRuzDonnee(*donnee, erreur);
      TErreur_::AttacherA(erreur, erreurs, titre);
    }
    formateur->SetContexte(nullptr);
  } catch (const Exception& e) {
    TErreur_::AttacherA(Creer<TErreur>(std::string(e.what())), erreurs, titre);
  }
  if (erreurs) throw EExceptionEcritureFichier(erreurs);
}

std::string EnregistrerSous(TRuzBase& ABase, const std::string& ANomFichier, bool AEcraser) {
  if (MemeNomSansCasse(ANomFichier, ABase.GetNomBase()))
    return Formater(ChaineRessource(kSMemeNom), {ANomFichier});
  std::string message;
  if (!TDisqueInfos::LeDisqueEstPret(ANomFichier, &message, false)) return message;
  if (AEcraser && !SupprimerFichiersBase(ANomFichier)) return ChaineRessource(kSSuppression);
  bool complet = false;
  std::string resultat;
  try {
    TMemoryStream image;
    EcrireBase(ABase, image);
    std::ofstream fichier(ANomFichier, std::ios::binary | std::ios::trunc);
    const std::string_view octets = image.Octets();
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    fichier.close();
    complet = static_cast<bool>(fichier);
    if (!complet) resultat = ChaineRessource(kSErreurEcriture);
  } catch (const EResultat& e) {
    resultat = e.what();
    if (resultat.empty()) resultat = ChaineRessource(kSErreurEcriture);
  } catch (const Exception& e) {
    resultat = e.what();
  }
  if (!complet) {
    std::error_code erreur;
    fs::remove(ANomFichier, erreur);
  }
  return resultat;
}

bool SupprimerFichiersBase(const std::string& ANomBase) {
  std::error_code erreur;
  fs::remove(ANomBase, erreur);
  if (fs::exists(ANomBase, erreur)) return false;
  const fs::path dossier = DossierUtilisateurs(ANomBase);
  for (const auto& entree : fs::directory_iterator(dossier, erreur))
    if (entree.is_regular_file(erreur)) fs::remove(entree.path(), erreur);
  return true;
}

}  // namespace calvane
