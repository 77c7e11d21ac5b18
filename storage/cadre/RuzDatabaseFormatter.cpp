/*
 * Reads and writes a base image as fixed heads, a PARAM block, DATA blocks and then CMD blocks,
 * each block carrying its size before its content. LireEntetesFixes resets the version, the base
 * head and the count of blocks read, which the later calls share, so it comes first.
 * IlResteDesDonnees and IlResteDesCommandes consume the tag of the block they find, and
 * LireRuzDonnee or LireCommande must follow directly. ConstruireSquelette records where the blocks
 * lie, and EcrireDepuisSquelette copies chosen ones from those positions.
 */
#include "storage/cadre/RuzDatabaseFormatter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FichierRuzBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/FluxFenetre.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "platform/texte/Casse.h"
#include "storage/cadre/FormateurBlocImage.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSImageEnteteFichier{"RuzImage_SEnteteFichier", 80500,
                                                "Erreur lecture Entete FEnteteRuzFichier"};
constexpr TChaineRessource KSImageSignatureInconnue{"RuzImage_SSignatureInconnue", 80501,
                                                    "Erreur lecture Entete Signature inconnue"};
constexpr TChaineRessource KSImageEnteteBase{"RuzImage_SEnteteBase", 80502,
                                             "Erreur lecture Entete FEnteteRuzBase"};
constexpr TChaineRessource KSImageVersion{"RuzImage_SVersion", 80503,
                                          "Erreur lecture Entete version non raisonnable"};
constexpr TChaineRessource KSImageSignatureParametres{
    "RuzImage_SSignatureParametres", 80504,
    "Erreur lecture Entete signature parametres incorrectes"};
constexpr TChaineRessource KSImageTailleParametres{"RuzImage_STailleParametres", 80505,
                                                   "Erreur lecture Entete taille lue et écrites"};
constexpr TChaineRessource KSImageNombreTables{
    "RuzImage_SNombreTables", 80506, "Nombre de tables lues inférieur au nombre de tables écrites"};
constexpr TChaineRessource KSImageDonneeInconnue{
    "RuzImage_SDonneeInconnue", 80507,
    "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)"};
constexpr TChaineRessource KSImageTailleDonnee{
    "RuzImage_STailleDonnee", 80508, "Différence de taille écrite et lue de la netdonnee %s"};
constexpr TChaineRessource KSImageCommande{"RuzImage_SCommande", 80509,
                                           "LireCommande %s : Erreur chargement"};
constexpr TChaineRessource KSImageEcriture{"RuzImage_SEcriture", 80510,
                                           "Erreur d'écriture dans le flux"};
constexpr TChaineRessource KSImageEcritureCommande{"RuzImage_SEcritureCommande", 80511,
                                                   "Erreur écriture commande"};

// Tags are stored as image strings, so in UTF-8 or Windows-1252 DATA takes 8 bytes: a length of 4,
// then its letters.
constexpr const char* KTagParametresImage = "PARAM";
constexpr const char* KTagDonneeImage = "DATA";
constexpr const char* KTagCommandeImage = "CMD";
constexpr const char* KErreurLectureImage = "Erreur de lecture du flux";

TRef<IErreur> ErreurImage(const TChaineRessource& AChaine, const std::string& AArgument = {}) {
  return Creer<TErreur>(Formater(ChaineRessource(AChaine), {AArgument}));
}

[[noreturn]] void RefuserImage(const TChaineRessource& AChaine, const std::string& AArgument = {}) {
  throw EExceptionLectureStream(ErreurImage(AChaine, AArgument));
}

// Copies the next ATaille bytes of AFormateur into ABloc; false when the
// stream holds fewer.
bool CopierBlocImage(TBinaryFormatter& AFormateur, int32_t ATaille, TMemoryStream& ABloc) {
  TStream* flux = AFormateur.GetFlux();
  // The size comes from the stream, so it is bounded before the allocation: a damaged count cannot
  // ask for more memory than there are bytes left.
  if (ATaille < 0 || !flux || ATaille > flux->Restant()) return false;
  // Read straight into the block's memory: the block is the only copy of its bytes.
  std::vector<uint8_t> octets(static_cast<size_t>(ATaille));
  if (ATaille > 0) flux->ReadBuffer(octets.data(), ATaille);
  ABloc.Adopter(std::move(octets));
  return true;
}

// Takes the image's stream past a block read through a window, on every exit.
struct TFinBlocImage {
  TFluxFenetre& Bloc;
  // A destructor is noexcept by default, so an exception let out of here would end the program.
  ~TFinBlocImage() {
    try {
      Bloc.Terminer();
    } catch (const std::exception&) {
      // The read of the image ends on the error that brought it here.
    }
  }
};

// Puts the raise-on-error switch back on every exit.
struct TModeErreurImage {
  IFormatter& Formateur;
  bool Ancien;
  ~TModeErreurImage() { Formateur.SetLeverExceptions(Ancien); }
};

// Old heads name their product in text. The comparison ignores case, and an unknown name gives
// PQS_NONASSIGNE rather than a refusal.
uint8_t ProduitDuNomAncien(const std::string& ANom) {
  const std::string nom = EnMajuscules(ANom);
  if (nom == "ZAV") return PQS_ZAV;
  if (nom == "CALVANE") return PQS_CALVANE;
  if (nom == "ORVELANDISKAR") return PQS_OV;
  if (nom == "APPLICATIONCSTEST" || nom == "CLIENTSERVEURTEST") return PQS_CSTEST;
  return PQS_NONASSIGNE;
}

}  // namespace

// Answers the number of bytes consumed, the length included, or -1 on failure. A length of 0 or
// less is an empty string and answers 4; three one-byte characters answer 7.
int32_t LireChaineImage(TBinaryFormatter& AFormateur, TypeEncodage AEncodage,
                        std::string& AValeur) {
  AValeur.clear();
  int32_t taille = 0;
  uint8_t longueur[4];
  if (AFormateur.LireBrut(longueur, 4) < 0) return -1;
  std::memcpy(&taille, longueur, 4);
  if (taille <= 0) return 4;
  TStream* flux = AFormateur.GetFlux();
  // The length is checked against the bytes left before the string is allocated. Its four bytes
  // are already consumed by then, so a caller that means to try something else must put the
  // position back itself.
  if (!flux || taille > flux->Restant()) {
    if (AFormateur.GetLeverExceptions()) throw EReadError(KErreurLectureImage);
    return -1;
  }
  std::string octets(static_cast<size_t>(taille), '\0');
  if (AFormateur.LireBrut(octets.data(), taille) < 0) return -1;
  AValeur = DecoderTexte(octets, AEncodage);
  return 4 + taille;
}

int32_t EcrireChaineImage(TBinaryFormatter& AFormateur, TypeEncodage AEncodage,
                          std::string_view AValeur) {
  // Text is held as UTF-8, so that encoding needs no conversion. The length written counts encoded
  // bytes: an accented e counts 2 in UTF-8 and 1 in Windows-1252.
  const std::string octets =
      AEncodage == TypeEncodage::UTF8 ? std::string(AValeur) : EncoderTexte(AValeur, AEncodage);
  const auto taille = static_cast<int32_t>(octets.size());
  if (AFormateur.EcrireInteger(taille) < 0) return -1;
  if (taille > 0 && AFormateur.EcrireBrut(octets.data(), taille) < 0) return -1;
  return 4 + taille;
}

TRuzDatabaseFormatter::TRuzDatabaseFormatter(TBinaryFormatter& AFormateur,
                                             const TDescriptionFormatImage& ADescription)
    : TRuzFormatter(AFormateur), FDescription(ADescription) {}

int32_t TRuzDatabaseFormatter::EcrireString(std::string_view AValeur) {
  return EcrireChaineImage(*this, FDescription.Encodage, AValeur);
}

int32_t TRuzDatabaseFormatter::LireString(std::string& AValeur) {
  return LireChaineImage(*this, FDescription.Encodage, AValeur);
}

// Null when the context is not a stored base; the callers then go on without one.
TRuzBase* TRuzDatabaseFormatter::Base() {
  return dynamic_cast<TRuzBase*>(GetContexte().get());
}

// The product and version of sub-versions 0 to 2: a 256-byte name field holding a short string,
// then four 32-bit parts, 272 bytes in all.
void TRuzDatabaseFormatter::LireBlocProduitAncien() {
  uint8_t nom[256];
  uint32_t parties[4];
  if (LireOctets(nom, 256) != 256 || LireOctets(parties, 16) != 16) RefuserImage(KSImageEnteteBase);
  FProduitEcrivain = ProduitDuNomAncien(LireChaineCourteAnsi(nom, 255));
  FVersion.Numeros.clear();
  for (uint32_t partie : parties) FVersion.Numeros.push_back(static_cast<uint8_t>(partie));
}

// Starts from cleared fields, since one formatter may read the heads several times, through
// LireVersion, LireEnteteBase or ConstruireSquelette. A short read and a stream error end in the
// same refusal.
void TRuzDatabaseFormatter::LireEntetesFixes() {
  FNombreDonneesLues = 0;
  FVersion = TypeVersion();
  FEnteteBase = TypeEnteteRuzBase();
  FProduitEcrivain = 0;
  uint8_t fichier[4];
  bool lu = false;
  try {
    lu = LireOctets(fichier, 4) == 4;
  } catch (const EStreamError&) {
  }
  if (!lu) RefuserImage(KSImageEnteteFichier);
  // Without a base head the four bytes are taken unchecked, and FVersion stays empty.
  if (!FDescription.AvecEnteteBase) {
    std::memcpy(&FEnteteFichier.Signature, fichier, 2);
    FEnteteFichier.VersionFichier = fichier[2];
    FEnteteFichier.SousVersionFichier = fichier[3];
    return;
  }
  try {
    LireEntetesVersions(fichier);
  } catch (const EStreamError&) {
    RefuserImage(KSImageEnteteBase);
  }
}

void TRuzDatabaseFormatter::LireEntetesVersions(const uint8_t (&AFichier)[4]) {
  const uint8_t* fichier = AFichier;
  std::memcpy(&FEnteteFichier.Signature, fichier, 2);
  FEnteteFichier.VersionFichier = fichier[2];
  FEnteteFichier.SousVersionFichier = fichier[3];
  // Only format 1 with sub-versions 0 to 4 is accepted; the sub-version then picks the layout
  // below.
  if (FEnteteFichier.VersionFichier != 1 || FEnteteFichier.SousVersionFichier > 4)
    RefuserImage(KSImageSignatureInconnue);
  uint8_t base[TypeEnteteRuzBase::kTaille];
  const uint8_t sousVersion = FEnteteFichier.SousVersionFichier;
  // Counting the four bytes already read, the heads take 280 bytes in sub-version 0, 320 in 1, 324
  // in 2, 76 in 3 and 84 in 4.
  if (sousVersion <= 2) {
    LireBlocProduitAncien();
    // This layout holds only the count, so the flags stay 0 and the identifier empty.
    if (sousVersion == 0) {
      if (LireInteger(FEnteteBase.NombreRuzDonnees) != 4) RefuserImage(KSImageEnteteBase);
    } else if (sousVersion == 1) {
      // The count, then a 40-byte short string; no flags.
      uint8_t ancien[44];
      if (LireOctets(ancien, 44) != 44) RefuserImage(KSImageEnteteBase);
      std::memcpy(&FEnteteBase.NombreRuzDonnees, ancien, 4);
      FEnteteBase.IdentifiantBase =
          LireChaineCourteAnsi(ancien + 4, TypeEnteteRuzBase::kLongueurMaxIdentifiant);
    } else {
      if (LireOctets(base, TypeEnteteRuzBase::kTaille) != TypeEnteteRuzBase::kTaille)
        RefuserImage(KSImageEnteteBase);
      FEnteteBase = TypeEnteteRuzBase::Lire(base);
    }
  } else {
    uint32_t produit = 0;
    if (LireCardinal(produit) != 4) RefuserImage(KSImageEnteteBase);
    FProduitEcrivain = static_cast<uint8_t>(produit);
    // These 8 bytes are read only to bring the stream to the version count.
    if (sousVersion == 4) {
      uint32_t ignores[2];
      if (LireOctets(ignores, 8) != 8) RefuserImage(KSImageEnteteBase);
    }
    int32_t nombre = 0;
    if (LireInteger(nombre) != 4) RefuserImage(KSImageEnteteBase);
    // Only four parts are reasonable: a larger count is refused before reading.
    if (nombre != 4) RefuserImage(KSImageVersion);
    for (int32_t i = 0; i < nombre; ++i) {
      uint32_t partie = 0;
      if (LireCardinal(partie) != 4) RefuserImage(KSImageEnteteBase);
      FVersion.Numeros.push_back(static_cast<uint8_t>(partie));
    }
    if (LireOctets(base, TypeEnteteRuzBase::kTaille) != TypeEnteteRuzBase::kTaille)
      RefuserImage(KSImageEnteteBase);
    FEnteteBase = TypeEnteteRuzBase::Lire(base);
  }
  const auto& parties = FVersion.Numeros;
  if (parties.size() != 4 || parties[0] >= 40 || parties[1] >= 10 || parties[2] >= 10)
    RefuserImage(KSImageVersion);
}

// Reads the heads from the start of the stream, then puts the position back, and answers 1, or -1
// on failure. AProduit is the description's product, not the one read from the head. The count of
// blocks read restarts at 0, so this must not be called between two DATA blocks.
int32_t TRuzDatabaseFormatter::LireVersion(TypeVersion& AVersion, uint8_t& AProduit) {
  AProduit = FDescription.Produit;
  AVersion = TypeVersion();
  TStream* flux = GetFlux();
  if (!flux) return -1;
  const int64_t position = flux->Position();
  int32_t code = 1;
  try {
    flux->SetPosition(0);
    LireEntetesFixes();
    AVersion = FVersion;
  } catch (const std::exception&) {
    code = -1;
  }
  flux->SetPosition(position);
  return code;
}

void TRuzDatabaseFormatter::LireEnteteBase(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  LireEntetesFixes();
  TRuzBase* base = Base();
  if (FDescription.AvecEnteteBase && base) {
    // A base set up for another version is instantiated for the one read first, before it receives
    // the head and before its parameters are read.
    if (!(FVersion == base->GetVersionBase())) base->InstancierPourVersion(FVersion, true);
    base->DonnerEnteteLue(FEnteteBase.IdentifiantBase, FEnteteBase.Flags, FProduitEcrivain);
  }
  const int32_t taille = LireEnteteBlocParametres();
  TMemoryStream bloc;
  // Copying the block confines the parameter reader to its bytes and leaves the image's stream
  // just after it, even when nobody reads the content.
  if (!CopierBlocImage(*this, taille, bloc)) RefuserImage(KSImageTailleParametres);
  // The file object reads the records; a formatter over a plain stream asks
  // the base.
  IFichierRuzBase* fichier = GetFichier();
  auto* parametres = dynamic_cast<IParametresImageBase*>(GetContexte().get());
  if (!fichier && !parametres) return;
  TFormateurBlocImage formateur(bloc, FDescription.Encodage);
  formateur.SetContexte(GetContexte());
  // The file object comes first; the context is asked only when there is none.
  if (fichier)
    fichier->LireParametres(formateur);
  else
    parametres->LireParametresImage(formateur);
  // A base without records passes over the block.
  if (parametres && bloc.Position() != taille) RefuserImage(KSImageTailleParametres);
}

// Tries the next tag. DATA is consumed and answers true; anything else is rewound, so that
// IlResteDesCommandes can read the same tag.
bool TRuzDatabaseFormatter::IlResteDesDonnees() {
  TStream* flux = GetFlux();
  const int64_t position = flux->Position();
  std::string tag;
  bool lu = false;
  {
    TModeErreurImage mode{*this, GetLeverExceptions()};
    // At the end of the image there is no tag to read, which is a normal end here: the failed read
    // must answer -1 rather than raise. The catch covers a stream that raises all the same.
    SetLeverExceptions(false);
    try {
      lu = LireString(tag) >= 0;
    } catch (const EStreamError&) {
    }
  }
  if (lu && tag == KTagDonneeImage) return true;
  flux->SetPosition(position);
  // Only once the DATA blocks end can the head's count be checked: a head announcing 12 tables
  // after 11 blocks read is refused.
  if (FDescription.AvecEnteteBase && FEnteteBase.NombreRuzDonnees != FNombreDonneesLues)
    RefuserImage(KSImageNombreTables);
  return false;
}

// The same trial for CMD. The head holds no count of commands, so any other tag, or none, simply
// ends them.
bool TRuzDatabaseFormatter::IlResteDesCommandes() {
  TStream* flux = GetFlux();
  const int64_t position = flux->Position();
  std::string tag;
  bool lu = false;
  {
    TModeErreurImage mode{*this, GetLeverExceptions()};
    SetLeverExceptions(false);
    try {
      lu = LireString(tag) >= 0;
    } catch (const EStreamError&) {
    }
  }
  if (lu && tag == KTagCommandeImage) return true;
  flux->SetPosition(position);
  return false;
}

// An unknown name gives an error in AErreur and a null ADonnee, and the block is passed over. Row
// errors gathered by the table come back in AErreur with ADonnee set. A size that does not match,
// or a read stopped midway, throws.
void TRuzDatabaseFormatter::LireRuzDonnee(TCustomRuzDonnee*& ADonnee, TRef<IErreur>& AErreur) {
  ADonnee = nullptr;
  AErreur.Reset();
  std::string nom, classe;
  int32_t taille = 0;
  if (LireString(nom) < 0 || LireString(classe) < 0 || LireInteger(taille) != 4)
    throw EReadError(KErreurLectureImage);
  TStream* flux = GetFlux();
  if (taille < 0 || !flux || taille > flux->Restant()) RefuserImage(KSImageTailleDonnee, nom);
  // The block is read through a window that the image's stream refills as its rows are read,
  // rather than copied whole: the pupils' block is most of the image, and its copy was held
  // until its last row beside the rows made from it. The stream goes past the block however
  // its read ends, as it did once the copy was made.
  TFluxFenetre bloc(*flux, taille);
  // Its place between bloc and formateur matters, because destruction runs in reverse: the
  // formatter detaches itself from the window, then fin takes the stream past the block, then the
  // window goes.
  const TFinBlocImage fin{bloc};
  // An older image may store a table under another name, which the description can translate using
  // the version read. The errors below keep the name as stored.
  const std::string nomCourant =
      FDescription.TraduireNom ? FDescription.TraduireNom(nom, FVersion) : nom;
  TCustomRuzDonnee* donnee = RuzDonneeDuContexte(*this, nomCourant);
  // Counted before the lookup is judged, so that a block with an unknown name still counts towards
  // the number given in the head.
  ++FNombreDonneesLues;
  if (!donnee) {
    AErreur = ErreurImage(KSImageDonneeInconnue, nom);
    return;
  }
  ADonnee = donnee;
  TFormateurBlocImage formateur(bloc, FDescription.Encodage);
  formateur.SetContexte(GetContexte());
  // A read that ran out of the block's bytes read more than was written.
  bool depasse = false;
  // A read stopped by its own fault (a bad canary, a row that does not
  // decipher) before the end of its bytes: that fault, not the size, is the
  // cause to report.
  bool interrompue = false;
  // The most specific handler comes first. It leaves both flags false, since that read went to its
  // end and must still pass the size check below.
  try {
    donnee->Deserialiser(formateur, TFSTout::Format());
  } catch (EExceptionDeserializationRuzDonnee& e) {
    // Read to its end, with the errors of its rows.
    AErreur = Interroger<IErreur>(e.GetResultat());
  } catch (EResultat& e) {
    interrompue = true;
    // A failure with no byte left is taken as a read beyond the block, and is reported as a size
    // difference instead of by its own message.
    depasse = bloc.Restant() == 0;
    AErreur = Interroger<IErreur>(e.GetResultat());
    if (!AErreur) AErreur = Creer<TErreur>(std::string(e.what()));
  } catch (const Exception& e) {
    interrompue = true;
    depasse = bloc.Restant() == 0;
    AErreur = Creer<TErreur>(std::string(e.what()));
  }
  // For a block of 100 bytes, a fault at byte 60 throws its own error, a fault at byte 100 is a
  // size refusal, and so is a read that ends normally at byte 90.
  if (interrompue && !depasse && AErreur && bloc.Position() != taille)
    throw EExceptionLectureStream(AErreur);
  if (depasse || bloc.Position() != taille) RefuserImage(KSImageTailleDonnee, nom);
}

// A command that cannot be read is not passed over as an unknown table is: each failure here
// leaves ACommande null and throws an error made with the base's name. AErreur is only cleared.
void TRuzDatabaseFormatter::LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                                         TRef<IErreur>& AErreur) {
  ACommande.reset();
  AErreur.Reset();
  TRuzBase* base = Base();
  const std::string fichier = base ? base->GetNomBase() : std::string();
  int32_t taille = 0;
  TMemoryStream bloc;
  if (LireInteger(taille) != 4 || !CopierBlocImage(*this, taille, bloc))
    throw EExceptionLectureFichier(ErreurImage(KSImageCommande, fichier));
  try {
    // This class is not given the image's text encoding. EcrireCommande writes with the same
    // class, and the two must stay paired.
    TFormateurCommandes formateur(bloc);
    formateur.SetContexte(GetContexte());
    ACommande = formateur.LireInstance<TCommandeModification>(TFSTout::Format());
  } catch (const std::exception&) {
    ACommande.reset();
    throw EExceptionLectureFichier(ErreurImage(KSImageCommande, fichier));
  }
  // A command that leaves bytes unread is refused too, even though an object was made.
  if (!ACommande || bloc.Position() != taille) {
    ACommande.reset();
    throw EExceptionLectureFichier(ErreurImage(KSImageCommande, fichier));
  }
}

// Writes a size of 0, then the content, then goes back to put the real size and returns to the
// end. The size leaves out its own 4 bytes: begun at 100 and ended at 150, a block gets 150 - 100
// - 4 = 46. The stream must therefore allow moving back.
template <class F>
void TRuzDatabaseFormatter::EcrireAvecTaille(F AContenu) {
  TStream* flux = GetFlux();
  const int64_t debut = flux->Position();
  auto remplir = [&] {
    const int64_t fin = flux->Position();
    flux->SetPosition(debut);
    EcrireInteger(static_cast<int32_t>(fin - debut - 4));
    flux->SetPosition(fin);
  };
  try {
    EcrireInteger(0);
  } catch (const std::exception&) {
    throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
  }
  try {
    AContenu();
  } catch (...) {
    // The size is still filled in for what was written before the failure. An error met while
    // doing so is dropped, so that the content's own error is the one the caller receives.
    try {
      remplir();
    } catch (const std::exception&) {
    }
    throw;
  }
  try {
    remplir();
  } catch (const std::exception&) {
    throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
  }
}

void TRuzDatabaseFormatter::EcrireEnteteBase(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  TRuzBase* base = Base();
  // When no writer was given beforehand, the image is signed with the CALVANE product and the
  // version of the base's program.
  if (!FEcrivainDonne) {
    FProduitProgramme = PQS_CALVANE;
    FVersionProgramme = base ? base->GetVersionProgramme() : TypeVersion();
  }
  try {
    // With a base head, the order of fields written below is the one LireEntetesVersions reads for
    // sub-version 3, so the constants, this order and that reader must change together. The reader
    // accepts exactly four version parts.
    FEnteteFichier = {FDescription.Signature, kVersionFichier, kSousVersionFichier};
    EcrireWord(FEnteteFichier.Signature);
    EcrireByte(FEnteteFichier.VersionFichier);
    EcrireByte(FEnteteFichier.SousVersionFichier);
    EcrireCardinal(FProduitProgramme);
    EcrireInteger(static_cast<int32_t>(FVersionProgramme.Numeros.size()));
    for (uint8_t partie : FVersionProgramme.Numeros) EcrireCardinal(partie);
    if (FDescription.AvecEnteteBase) {
      // IlResteDesDonnees compares this number with the blocks it meets, so as many DATA blocks
      // must be written after the head.
      FEnteteBase.NombreRuzDonnees = base ? base->GetNombreDonnees() : 0;
      FEnteteBase.Flags = base ? base->GetFlagsEntete() : 0;
      FEnteteBase.IdentifiantBase = base ? base->GetIdentifiant() : std::string();
      uint8_t octets[TypeEnteteRuzBase::kTaille];
      FEnteteBase.Ecrire(octets);
      EcrireOctets(octets, TypeEnteteRuzBase::kTaille);
    }
    EcrireString(KTagParametresImage);
  } catch (const EResultat&) {
    throw;
  } catch (const std::exception&) {
    throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
  }
  IFichierRuzBase* fichier = GetFichier();
  auto* parametres = dynamic_cast<IParametresImageBase*>(GetContexte().get());
  // With neither a file object nor a context that writes parameters, the block is left empty with
  // a size of 0. It is written all the same, because the reader requires the PARAM tag.
  EcrireAvecTaille([&] {
    if (fichier)
      fichier->EcrireParametres(*this);
    else if (parametres)
      parametres->EcrireParametresImage(*this);
  });
}

// The order is tag, name, class, size and content; LireRuzDonnee expects it from the name on, the
// tag having been consumed by IlResteDesDonnees.
void TRuzDatabaseFormatter::EcrireRuzDonnee(TCustomRuzDonnee& ADonnee, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  try {
    EcrireString(KTagDonneeImage);
    EcrireString(ADonnee.GetNom());
    EcrireString(ADonnee.Classe().Nom);
  } catch (const std::exception&) {
    throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
  }
  EcrireAvecTaille([&] {
    try {
      ADonnee.Serialiser(*this, TFSTout::Format());
    } catch (EExceptionSerializationRuzDonnee& e) {
      // The block is still closed; the error goes back to the caller.
      AErreur = Interroger<IErreur>(e.GetResultat());
    }
  });
}

void TRuzDatabaseFormatter::EcrireCommande(TCommandeModification& ACommande,
                                           TRef<IErreur>& AErreur) {
  AErreur.Reset();
  try {
    TStream* flux = GetFlux();
    // Commands are added after all that the stream holds, wherever it stood before, and the
    // position is not put back.
    flux->SetPosition(flux->Size());
    EcrireString(KTagCommandeImage);
    EcrireAvecTaille([&] {
      TFormateurCommandes formateur(*flux);
      formateur.SetContexte(GetContexte());
      formateur.EcrireInstance(&ACommande, TFSTout::Format());
    });
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(
        Creer<TErreur>(ChaineRessource(KSImageEcritureCommande) + " : " + e.what()));
  }
}

// Leaves the stream on the first byte of the content. A tag that cannot be read is refused like a
// wrong one. The size is returned unchecked, and both callers bound it before using it.
int32_t TRuzDatabaseFormatter::LireEnteteBlocParametres() {
  std::string tag;
  try {
    LireString(tag);
  } catch (const EStreamError&) {
    tag.clear();
  }
  if (tag != KTagParametresImage) RefuserImage(KSImageSignatureParametres);
  int32_t taille = 0;
  if (LireInteger(taille) != 4) RefuserImage(KSImageTailleParametres);
  return taille;
}

// Hands the place and size of each block to the builder. Nothing in these loops moves the stream
// past a content: the next tag is read wherever the builder leaves the stream.
void TRuzDatabaseFormatter::ParcourirBlocs(TConstructeurSquelette& AConstructeur) {
  TStream* flux = GetFlux();
  const int64_t debutParametres = flux->Position();
  int32_t taille = LireEnteteBlocParametres();
  if (taille < 0 || taille > flux->Restant()) RefuserImage(KSImageTailleParametres);
  // The third argument is the length of the tag and size together: with one-byte letters, 4 + 5
  // for PARAM and 4 for the size, 13 in all.
  AConstructeur.GererParametresBase(*this, taille, flux->Position() - debutParametres,
                                    debutParametres);
  for (;;) {
    // Noted before the test because IlResteDesDonnees consumes the tag; entete, taken after it,
    // marks the start of the name instead.
    AConstructeur.FPositionSignature = flux->Position();
    if (!IlResteDesDonnees()) break;
    const int64_t entete = flux->Position();
    std::string nom, classe;
    if (LireString(nom) < 0 || LireString(classe) < 0 || LireInteger(taille) != 4)
      throw EReadError(KErreurLectureImage);
    if (taille < 0 || taille > flux->Restant()) RefuserImage(KSImageTailleDonnee, nom);
    // The walk must count as LireRuzDonnee does, or the check at the end of the DATA blocks would
    // refuse the image.
    ++FNombreDonneesLues;
    AConstructeur.GererRuzDonnee(*this, nom, taille, flux->Position() - entete, entete);
  }
  TRuzBase* base = Base();
  const std::string fichier = base ? base->GetNomBase() : std::string();
  for (;;) {
    AConstructeur.FPositionSignature = flux->Position();
    if (!IlResteDesCommandes()) break;
    const int64_t entete = flux->Position();
    if (LireInteger(taille) != 4 || taille < 0 || taille > flux->Restant())
      throw EExceptionLectureFichier(ErreurImage(KSImageCommande, fichier));
    // The head of a command after its tag is its size alone, hence the 4.
    AConstructeur.GererCommande(*this, taille, 4, entete);
  }
}

// The stream's position is put back on success and on failure alike, but the version, the heads
// and the count of blocks keep the values of this walk.
std::unique_ptr<TSqueletteRuzFichier> TRuzDatabaseFormatter::ConstruireSquelette(
    IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes) {
  TStream* flux = GetFlux();
  if (!flux) throw EReadError(KErreurLectureImage);
  const int64_t position = flux->Position();
  auto squelette = std::make_unique<TSqueletteRuzFichier>();
  try {
    TConstructeurSquelette constructeur(*squelette, ADecoupeurDonneesBrutes);
    flux->SetPosition(0);
    LireEntetesFixes();
    constructeur.GererEnteteFichier(FEnteteFichier, FDescription.AvecEnteteBase, FVersion,
                                    FProduitEcrivain, FEnteteBase);
    ParcourirBlocs(constructeur);
  } catch (...) {
    flux->SetPosition(position);
    throw;
  }
  flux->SetPosition(position);
  return squelette;
}

namespace {

// An empty list of kinds keeps them all.
bool GenreRetenu(const TypeGenresElementSquelette& AGenres, TypeGenreElementSquelette AGenre) {
  return AGenres.empty() || std::find(AGenres.begin(), AGenres.end(), AGenre) != AGenres.end();
}

// Only table blocks can be left out by name, and the name must match exactly, case included.
bool DonneeExclue(const TElementSquelette& AElement, const std::vector<std::string>& ANomsExclus) {
  return AElement.FGenre == TypeGenreElementSquelette::GES_RuzDonnee &&
         std::find(ANomsExclus.begin(), ANomsExclus.end(), AElement.FNom) != ANomsExclus.end();
}

// A short write is a failure as much as an exception is. An EResultat goes on unchanged, while
// other standard exceptions become the general write error.
void EcrireCible(IFormatter& ACible, const void* AOctets, int32_t ANombre) {
  if (ANombre <= 0) return;
  int32_t ecrits = -1;
  try {
    ecrits = ACible.EcrireOctets(AOctets, ANombre);
  } catch (const EResultat&) {
    throw;
  } catch (const std::exception&) {
  }
  if (ecrits != ANombre) throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
}

// ATaille bytes of ASource from ADebut into ACible, in pieces.
void CopierOctets(TStream& ASource, int64_t ADebut, int64_t ATaille, IFormatter& ACible) {
  constexpr int64_t kMorceau = 64 * 1024;
  // Keeps memory to 64 KB at most, whatever the size of the block: 150,000 bytes go as 65,536,
  // 65,536 and 18,928.
  std::vector<uint8_t> morceau(static_cast<size_t>(std::min(ATaille, kMorceau)));
  ASource.SetPosition(ADebut);
  for (int64_t reste = ATaille; reste > 0;) {
    const int64_t voulu = std::min(reste, kMorceau);
    if (ASource.Read(morceau.data(), voulu) != voulu)
      throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
    EcrireCible(ACible, morceau.data(), static_cast<int32_t>(voulu));
    reste -= voulu;
  }
}

}  // namespace

// The elements hold positions, not contents, so the skeleton must describe this formatter's own
// stream, unchanged since it was built. That stream's position is put back at the end, also after
// an error.
void TRuzDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteRuzFichier& ASquelette,
                                                  IFormatter& AFormatterCible,
                                                  const TypeGenresElementSquelette& AGenres,
                                                  const std::vector<std::string>& ANomsExclus) {
  using G = TypeGenreElementSquelette;
  TStream* flux = GetFlux();
  if (!flux) throw EExceptionEcritureFichier(ErreurImage(KSImageEcriture));
  const int64_t position = flux->Position();
  try {
    const bool avecEnteteBase = ASquelette.FGestionEnteteRuzBase;
    if (GenreRetenu(AGenres, G::GES_EnteteRuzFichier)) {
      TypeEnteteRuzFichier entete = ASquelette.FEnteteRuzFichier;
      // The heads are written in the layout of this writer, whatever older
      // sub-version they were read from: the copy must read back.
      if (avecEnteteBase) {
        entete.VersionFichier = kVersionFichier;
        entete.SousVersionFichier = kSousVersionFichier;
      }
      uint8_t octets[4];
      std::memcpy(octets, &entete.Signature, 2);
      octets[2] = entete.VersionFichier;
      octets[3] = entete.SousVersionFichier;
      EcrireCible(AFormatterCible, octets, 4);
      if (avecEnteteBase) {
        // The product, the number of parts, then each part, all on 32 bits as EcrireEnteteBase
        // writes them: 24 bytes for a version of four parts.
        std::vector<uint32_t> valeurs{
            ASquelette.FProduitEcrivain,
            static_cast<uint32_t>(ASquelette.FVersionBase.Numeros.size())};
        for (uint8_t partie : ASquelette.FVersionBase.Numeros) valeurs.push_back(partie);
        EcrireCible(AFormatterCible, valeurs.data(), static_cast<int32_t>(4 * valeurs.size()));
      }
    }
    if (avecEnteteBase && GenreRetenu(AGenres, G::GES_EnteteRuzBase)) {
      TypeEnteteRuzBase entete = ASquelette.FEnteteRuzBase;
      // Only the blocks really left out lower the count, so that the copy's
      // count matches its blocks even when a name is not in the file.
      int32_t exclues = 0;
      for (size_t i = 0; i < ASquelette.NombreElements(); ++i)
        if (DonneeExclue(ASquelette.GetElement(i), ANomsExclus)) ++exclues;
      // With 5 table blocks and two excluded names, of which only one is in the file, the copy's
      // head says 4.
      entete.NombreRuzDonnees = ASquelette.GetNombreElements({G::GES_RuzDonnee}) - exclues;
      uint8_t octets[TypeEnteteRuzBase::kTaille];
      entete.Ecrire(octets);
      EcrireCible(AFormatterCible, octets, TypeEnteteRuzBase::kTaille);
    }
    for (size_t i = 0; i < ASquelette.NombreElements(); ++i) {
      const TElementSquelette& element = ASquelette.GetElement(i);
      if (!GenreRetenu(AGenres, element.FGenre) || DonneeExclue(element, ANomsExclus)) continue;
      // The bytes are copied without being decoded, so a block keeps the form in which it was
      // first written.
      CopierOctets(*flux, element.FDebut, element.FTaille, AFormatterCible);
    }
  } catch (...) {
    flux->SetPosition(position);
    throw;
  }
  flux->SetPosition(position);
}

// The list is kept by hand: a message added above must be added here too, or it is not declared
// with the others.
void EnregistrerRuzDatabaseFormatter() {
  static constexpr TChaineRessource chaines[] = {KSImageEnteteFichier,
                                                 KSImageSignatureInconnue,
                                                 KSImageEnteteBase,
                                                 KSImageVersion,
                                                 KSImageSignatureParametres,
                                                 KSImageTailleParametres,
                                                 KSImageNombreTables,
                                                 KSImageDonneeInconnue,
                                                 KSImageTailleDonnee,
                                                 KSImageCommande,
                                                 KSImageEcriture,
                                                 KSImageEcritureCommande};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
