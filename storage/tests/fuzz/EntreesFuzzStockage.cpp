#include "storage/tests/fuzz/EntreesFuzzStockage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/cadre/SqueletteRuzFichier.h"
#include "storage/images/UtilitaireGestionPhotos.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/competences/FichierCompetences.h"
#include "storage/tables/orientation/LiaisonOrientations.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane::fuzz {

namespace {

// The first byte picks the table (its instantiator, bits 1 and up) and the
// version of the base (bit 0: an old base, read by the old readers); the rest
// is the table's DATA block, read into a reduced school base and written back.
void BlocsDonnees(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const auto& instanciateurs = InstanciateursTablesMrv();
  const TInstanciateurTable& instanciateur =
      instanciateurs[(AOctets[0] >> 1) % instanciateurs.size()];
  const TypeVersion version =
      (AOctets[0] & 1) ? TypeVersion{21, 0, 0, 0} : TypeVersion{24, 0, 0, 0};
  essai::TBaseEtImage image(version, PQS_CALVANE, {instanciateur});
  const std::string nom(instanciateur.Nom);
  if (!image.Ruz->GetRuzDonneeParNom(nom)) return;
  image.LireBloc(
      nom, std::string(reinterpret_cast<const char*>(AOctets.data() + 1), AOctets.size() - 1));
  if (AOctets[0] & 1) return;  // an old format is not written
  try {
    image.EcrireBloc(nom);
  } catch (const Exception&) {
  }
}

// Stored picture bytes decoded by the extension the first byte picks, then shrunk to the
// limits of the next two bytes (height, width) and the byte size of the third, in hundreds.
void PhotosStockees(std::span<const uint8_t> AOctets) {
  static constexpr const char* kExtensions[] = {".jpg", ".jpeg", ".bmp", ".gif", ".png", ".tif"};
  if (AOctets.size() < 4) return;
  const std::vector<uint8_t> octets(AOctets.begin() + 4, AOctets.end());
  int64_t taille = 0;
  std::unique_ptr<TImageJPEG> image =
      ConvertirImageEnJPEG(octets, kExtensions[AOctets[0] % std::size(kExtensions)], taille, 90);
  if (!image) return;
  ReduireImageJPEG(*image, AOctets[1], AOctets[2], taille, int64_t{AOctets[3]} * 100);
}

// A whole base image read block by block, as a base read does, into a
// reduced school base holding every registered stored table.
void ImagesBase(std::span<const uint8_t> AOctets) {
  essai::TBaseEtImage image(TypeVersion{24, 0, 0, 0}, PQS_MORVEX, InstanciateursTablesMrv());
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter binaire(flux);
  TRef<TListeRuzFormatterClassMrv> liste = Creer<TListeRuzFormatterClassMrv>();
  const TClasseRuzFormatter* classe = liste->ClassePourFormateur(binaire, "");
  if (!classe) return;
  std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
  TypeVersion version;
  uint8_t produit = 0;
  formateur->LireVersion(version, produit);
  formateur->SetContexte(TRef<IContexteSerialisation>(image.Ruz.get()));
  image.Ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
  try {
    TRef<IErreur> erreur;
    formateur->LireEnteteBase(erreur);
    // Every block moves the stream on: a bounded number of turns.
    for (int32_t blocs = 0; blocs < 4096 && formateur->IlResteDesDonnees(); ++blocs) {
      TCustomRuzDonnee* donnee = nullptr;
      formateur->LireRuzDonnee(donnee, erreur);
    }
    for (int32_t blocs = 0; blocs < 4096 && formateur->IlResteDesCommandes(); ++blocs) {
      std::unique_ptr<TCommandeModification> commande;
      formateur->LireCommande(commande, erreur);
    }
  } catch (const Exception&) {
  }
  image.Ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
  formateur->SetContexte(nullptr);
  // The same bytes as a cached file: its skeleton, and the copy made from it.
  auto* monoFichier = dynamic_cast<IRuzFormatterMonoFichier*>(formateur.get());
  if (!monoFichier) return;
  try {
    TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(64);
    const std::unique_ptr<TSqueletteRuzFichier> squelette =
        monoFichier->ConstruireSquelette(decoupeur.get());
    TMemoryStream copie;
    TBinaryFormatter cible(copie);
    monoFichier->EcrireDepuisSquelette(*squelette, cible, {}, {"ELEVE"});
  } catch (const Exception&) {
  }
}

// A PARAM block: the first byte picks the version and the product of the base
// (each record reads the forms of that version), the rest is the block; what
// was read is written back.
void BlocParametres(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static const TypeVersion KVersionsFuzzParametres[] = {{16, 0, 1, 0}, {19, 5, 0, 0}, {20, 0, 0, 0},
                                                        {21, 5, 0, 0}, {22, 0, 0, 0}, {23, 0, 0, 0},
                                                        {24, 0, 3, 0}, {24, 0, 5, 0}};
  const TypeVersion& version = KVersionsFuzzParametres[AOctets[0] % 8];
  const uint8_t produit = (AOctets[0] & 8) ? PQS_ZAV : PQS_CALVANE;
  essai::TBaseEtImage image(version, produit, {});
  TMemoryStream flux;
  flux.Write(AOctets.data() + 1, static_cast<int64_t>(AOctets.size() - 1));
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  try {
    image.Ruz->LireParametres(formateur);
  } catch (const Exception&) {
    return;
  }
  TMemoryStream sortie;
  TBinaryFormatter ecriture(sortie);
  image.Ruz->EcrireParametres(ecriture);
}

// The text of an orientation choices file; what it holds is loaded into a
// school base.
void FichierOrientations(std::span<const uint8_t> AOctets) {
  std::vector<TypeNiveauFichierOrientations> niveaux;
  try {
    niveaux = LireFichierOrientations(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  } catch (const Exception&) {
    return;
  }
  const std::unique_ptr<essai::TBaseMrvEssai> base = CreerBaseXi<essai::TBaseMrvEssai>();
  const TRef<IBaseOrientations> orientations = CreerBaseOrientationsLocale(*base);
  try {
    ChargerOrientations(niveaux, *orientations);
  } catch (const Exception&) {
  }
}

// The text of a competence reference file.
void FichierCompetences(std::span<const uint8_t> AOctets) {
  try {
    LireFichierCompetences(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  } catch (const Exception&) {
  }
}

// A refusal of the teaching-structure services as it comes back from a peer,
// its rows named in a small school base.
void ErreursStructure(std::span<const uint8_t> AOctets) {
  static essai::TBaseXiMrvEssai* base = [] {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerErreursServicesStructure();
    auto* nouvelle = new essai::TBaseXiMrvEssai();
    nouvelle->NouvellePartie(nouvelle->NouvelleClasse("6A"), "6A1");
    return nouvelle;
  }();
  static essai::TBaseEtImageDemo* ruz = new essai::TBaseEtImageDemo(*base->FBase, {24, 0, 5, 17});
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  formateur.SetContexte(TRef<IContexteSerialisation>(ruz->Ruz.get()));
  try {
    LireException(formateur);
  } catch (const Exception&) {
  }
  formateur.SetContexte(nullptr);
}

constexpr TEntreeFuzz KEntrees[] = {
    {"storage_blocs_donnees", &BlocsDonnees},
    {"storage_images_base", &ImagesBase},
    {"storage_images_photos", &PhotosStockees},
    {"storage_parametres_base", &BlocParametres},
    {"storage_orientations_xml", &FichierOrientations},
    {"storage_competences_xml", &FichierCompetences},
    {"storage_erreurs_structure", &ErreursStructure},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzStockage() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzStockage(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
