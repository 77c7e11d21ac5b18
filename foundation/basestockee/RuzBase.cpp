#include "foundation/basestockee/RuzBase.h"

#include <algorithm>
#include <bit>
#include <filesystem>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FournisseurFluxLecture.h"
#include "foundation/objet/ConversionParClasse.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace fs = std::filesystem;
using M = TypeModeOuvertureFichier;

namespace {

constexpr TChaineRessource kSErreurLectureBase{"RuzBase_SErreurLectureBase", 61771,
                                               "Erreur lecture base"};
constexpr TChaineRessource kSPatchs{"RuzBase_SPatchs", 61772, "PATCHS CORRECTIFS"};
constexpr TChaineRessource kSErreursFichiers{"RuzBase_SErreursFichiers", 61776,
                                             "Erreurs LireBaseDepuisFichiers"};
constexpr TChaineRessource kSDonneeDouble{"RuzBase_SDonneeDouble", 61779,
                                          "Donnée \"%s\" déclarée deux fois"};
constexpr TChaineRessource kSErreursFlux{"RuzBase_SErreursFlux", 61780,
                                         "Erreurs LireBaseDepuisStream"};

TRef<IErreur> NouvelleErreur(std::string AMessage) {
  return Creer<TErreur>(std::move(AMessage));
}

// The error that a failure carries: the exception's result, else its message.
TRef<IErreur> ErreurDEchec(const std::exception_ptr& AEchec) {
  try {
    std::rethrow_exception(AEchec);
  } catch (EResultat& e) {
    if (TRef<IErreur> erreur = Interroger<IErreur>(e.GetResultat())) return erreur;
    return NouvelleErreur(e.Message());
  } catch (std::exception& e) {
    return NouvelleErreur(e.what());
  } catch (...) {
    return NouvelleErreur(ChaineRessource(kSErreurLectureBase));
  }
}

}  // namespace

void EnregistrerRuzBase() {
  static constexpr TChaineRessource chaines[] = {kSErreurLectureBase, kSPatchs, kSErreursFichiers,
                                                 kSDonneeDouble, kSErreursFlux};
  DeclarerChainesRessources(chaines);
  EnregistrerOuvertureBase();
  EnregistrerFichierRuzBase();
  EnregistrerFournisseurFluxLecture();
}

TRuzBase::TRuzBase(int32_t AModeBase, TRef<IListeRuzFormatterClass> AListeFormatters,
                   TypeVersion AVersionProgramme, uint32_t AEtats)
    : FModeBase(AModeBase),
      FEtats(AEtats),
      FListeFormatters(std::move(AListeFormatters)),
      FVersionProgramme(std::move(AVersionProgramme)) {
  FReglagesOuverture = ReglagesBasesProgramme().Ouverture;
  FReglagesVerification = ReglagesBasesProgramme().VerificationFinLecture;
  SetFlagEntete1(OptionsLibrairies().netbase.NouvelleBaseCommeExemple);
}

TRuzBase::~TRuzBase() {
  if (FInstanciateur) FInstanciateur->RetirerPublication(*this);
  InstallerVerifiable(nullptr);
  if (FBaseXi && !Etat(kEtatCopieDetachee)) TSetupBaseXi::SetServices(*FBaseXi, nullptr);
  FSession.Reset();
  FControleursPostLecture.clear();
  FControleursPreEcriture.clear();
  if (FFichier) FFichier->Fermer();
  OublierDonnees();
  FFichier.Reset();
  Publier(TypeEvenementRuzBase::evt_DestructionBase);
}

void TRuzBase::Publier(TypeEvenementRuzBase AEvenement) {
  for (auto& abonne : FAbonnes) abonne(*this, AEvenement);
  if (auto invocateur = FInvocateurs.InvocateurDeMethode<TEvenementRuzBase>())
    invocateur->GetInvocateur()(*this, AEvenement);
}

void TRuzBase::NotifierBaseXi(TypeOperationOuverture AOperation) {
  if (!FInvocateursApplication || !FBaseXi) return;
  if (auto invocateur = FInvocateursApplication->InvocateurDeMethode<TNotifOpenCloseBaseXi>())
    invocateur->GetInvocateur()(FBaseXi, AOperation);
}

void TRuzBase::SetBaseXi(TBaseXi* ABaseXi) {
  if (FBaseXi && FBaseXi != ABaseXi && !Etat(kEtatCopieDetachee))
    TSetupBaseXi::SetServices(*FBaseXi, nullptr);
  FBaseXi = ABaseXi;
  LierServices();
}

void TRuzBase::SetInstanciateur(TRef<TCustomInstanciateurBase> AInstanciateur) {
  if (Etat(kEtatCopieDetachee)) return;
  if (FInstanciateur) FInstanciateur->RetirerPublication(*this);
  FInstanciateur = std::move(AInstanciateur);
}

void TRuzBase::InstallerVerifiable(TRef<IVerifiable> AVerifiable) {
  if (FVerifiables) TSingletonVerifiables::Enlever(Interroger<IInterface>(FVerifiables));
  FVerifiables = std::move(AVerifiable);
  if (FVerifiables) TSingletonVerifiables::Ajouter(Interroger<IInterface>(FVerifiables));
}

void TRuzBase::PublierBase() {
  if (FInstanciateur) FInstanciateur->Publier(*this);
}

void TRuzBase::VerifierApresLecture(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (!FVerifiables) return;
  VerifierFinLecture(
      FVerifiables->GetVerificationFinLecture(),
      [this](IOptionsVerification& AOptions) {
        TRef<IErreur> erreur;
        FVerifiables->Verifier(&AOptions, erreur);
        return erreur;
      },
      FReglagesVerification, AErreur);
}

ISessionDeTravail* TRuzBase::GetSession() {
  if (!FSession) FSession = Creer<TRuzSessionDeTravail>(FInvocateurs, this);
  return FSession.get();
}

void TRuzBase::SetSession(TRef<ISessionDeTravail> ASession) {
  FSession = std::move(ASession);
  for (TRuzXi* table : FTables)
    if (auto* client = CommeClasse<TRuzXiClientServeur_>(table)) client->SetSession(GetSession());
}

bool TRuzBase::DebuterTraitement() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  return true;
}

void TRuzBase::SetEcritureCommandes(bool AValeur) {
  const bool allumee = AValeur && !FEcritureCommandes;
  FEcritureCommandes = AValeur;
  if (allumee && FApresEcritureCommandes) FApresEcritureCommandes();
}

void TRuzBase::ExecuterControleursPostLecture() {
  for (const auto& controleur : FControleursPostLecture) controleur->Executer(*this);
}

void TRuzBase::ExecuterControleursPreEcriture() {
  for (const auto& controleur : FControleursPreEcriture) controleur->Executer(*this);
}

TListeProxiesServicesInvocables* TRuzBase::GetServicesCourants() const {
  if (FNiveauModeLocal > 0 || !FServicesClient) return FServicesLocaux.get();
  return FServicesClient.get();
}

void TRuzBase::LierServices() {
  if (!FBaseXi || Etat(kEtatCopieDetachee)) return;
  TSetupBaseXi::SetServices(*FBaseXi, GetServicesCourants());
}

void TRuzBase::SetServicesLocaux(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
  FServicesLocaux = std::move(AListe);
  LierServices();
}

void TRuzBase::SetServicesClient(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
  FServicesClient = std::move(AListe);
  LierServices();
}

void TRuzBase::EntrerModeLocal() {
  ++FNiveauModeLocal;
  LierServices();
}

void TRuzBase::SortirModeLocal() {
  if (FNiveauModeLocal > 0) --FNiveauModeLocal;
  LierServices();
}

namespace {

TGestionCourant_* GestionCourantDe(TRuzXi* ATable) {
  auto* table = CommeClasse<TRuzXiClientServeur_>(ATable);
  return table && table->GetXi() ? table->GetXi()->GestionCourant() : nullptr;
}

}  // namespace

void TRuzBase::SauverCourants() {
  for (TRuzXi* table : FTables)
    if (TGestionCourant_* gestion = GestionCourantDe(table)) gestion->Sauver();
}

void TRuzBase::RestaurerCourants(int32_t ANiveau) {
  struct TNiveau {
    int32_t& Niveau;
    int32_t Precedent;
    ~TNiveau() { Niveau = Precedent; }
  } niveau{FNiveauRestauration, std::exchange(FNiveauRestauration, ANiveau)};
  for (TRuzXi* table : FTables)
    if (TGestionCourant_* gestion = GestionCourantDe(table)) gestion->Restaurer();
}

TFichierRuzBase& TRuzBase::FichierRuzBase() const {
  if (!FFichier) {
    TRuzBase& base = *const_cast<TRuzBase*>(this);
    // The program's instantiator knows the kind of base it made.
    if (FInstanciateur) FFichier = FInstanciateur->CreerFichierRuzBase(base);
    if (!FFichier) FFichier = base.CreerFichierRuzBase();
    FFichier->SetNomFichier(FNomBase, true);
    FFichier->SetReglagesRetentative(FRetentative);
    for (TCustomRuzDonnee* donnee : FOrdreDonnees) FFichier->AjouterDonnee(*donnee);
  }
  return *FFichier;
}

std::vector<TCustomRuzDonnee*> TRuzBase::DonneesAEcrire() const {
  std::vector<TCustomRuzDonnee*> donnees = FichierRuzBase().GetDonnees();
  std::stable_sort(donnees.begin(), donnees.end(),
                   [](TCustomRuzDonnee* AGauche, TCustomRuzDonnee* ADroite) {
                     return AGauche->GetNom() < ADroite->GetNom();
                   });
  return donnees;
}

TCustomRuzDonnee* TRuzBase::EnregistrerRuzDonnee(std::unique_ptr<TCustomRuzDonnee> ADonnee) {
  TCustomRuzDonnee* donnee = ADonnee.get();
  // The name copied once, into the map's node: a name already there moves nothing.
  if (!FDonnees.try_emplace(donnee->GetNom(), std::move(ADonnee)).second)
    throw EListError(Formater(ChaineRessource(kSDonneeDouble), {donnee->GetNom()}));
  FOrdreDonnees.push_back(donnee);
  // A file made now lists every datum registered, this one with them; one made before lists
  // them all but this one, which was only just made: it is added without looking for it among
  // the others (an image registers some 370 data, and each looked through those before it).
  if (FFichier)
    FFichier->AjouterDonneeNouvelle(*donnee);
  else
    FichierRuzBase();
  if (auto* table = CommeClasse<TRuzXi>(donnee)) FTables.push_back(table);
  if (auto* table = CommeClasse<TRuzXiClientServeur_>(donnee)) table->SetSession(GetSession());
  // The states begun, lowest first: a new image registers its data before any begins.
  for (uint32_t etats = FEtats; etats != 0; etats &= etats - 1)
    donnee->SurDebutEtat(std::countr_zero(etats));
  return donnee;
}

void TRuzBase::InstallerPersistanceBidon(TXiClientServeur_* AXi) {
  if (!AXi) return;
  TRef<IPersistanceXi> bidon = Creer<TPersistanceBidonPourIdentsAuto>(*AXi);
  AXi->SetDelegueModifications(bidon);
  FPersistancesBidon.push_back(std::move(bidon));
}

TRuzXiClientServeur_* TRuzBase::TableStockeeDe(const TXiClientServeur_* AXi) {
  if (!AXi) return nullptr;
  // Tables are only ever added, or all forgotten at once (which resets the index).
  for (; FTablesIndexees < FTables.size(); ++FTablesIndexees)
    if (auto* stockee = CommeClasse<TRuzXiClientServeur_>(FTables[FTablesIndexees]))
      FTablesParXi.emplace(stockee->GetXi(), stockee);
  const auto trouvee = FTablesParXi.find(AXi);
  return trouvee == FTablesParXi.end() ? nullptr : trouvee->second;
}

void TRuzBase::OublierDonnees() {
  if (FFichier) FFichier->OublierDonnees();
  FTables.clear();
  FTablesParXi.clear();
  FTablesIndexees = 0;
  FOrdreDonnees.clear();
  FDonnees.clear();
  FPersistancesBidon.clear();
}

TCustomRuzDonnee* TRuzBase::GetRuzDonneeParNom(const std::string& ANomDonnee) {
  const std::string nom =
      FTraducteurNoms ? FTraducteurNoms(ANomDonnee, FVersionLogicielle) : ANomDonnee;
  auto i = FDonnees.find(nom);
  return i == FDonnees.end() ? nullptr : i->second.get();
}

void TRuzBase::ActiverEtat(int32_t AEtat) {
  if (AEtat < 0 || AEtat >= 32 || Etat(AEtat)) return;
  for (auto& [nom, donnee] : FDonnees) donnee->SurDebutEtat(AEtat);
  FEtats |= 1u << AEtat;
  if (AEtat == kEtatEnvoiPartiel) FichierRuzBase().SetEnvoiPartiel(true);
}

void TRuzBase::DesactiverEtat(int32_t AEtat) {
  if (AEtat < 0 || AEtat >= 32 || !Etat(AEtat)) return;
  FEtats &= ~(1u << AEtat);
  if (AEtat == kEtatEnvoiPartiel) FichierRuzBase().SetEnvoiPartiel(false);
  for (auto& [nom, donnee] : FDonnees) donnee->SurFinEtat(AEtat);
}

std::string TRuzBase::GetIdentifiant() const {
  return Etat(kEtatSansIdentifiant) ? std::string() : FIdentifiant;
}

std::string TRuzBase::GetNomAffichage() const {
  if (!FNomAffichage.empty()) return FNomAffichage;
  return fs::path(FNomBase).filename().string();
}

void TRuzBase::SetNomBase(const std::string& AChemin) {
  FNomBase = AChemin;
  FichierRuzBase().SetNomFichier(AChemin, true);
  Publier(TypeEvenementRuzBase::evt_NomBaseChange);
}

void TRuzBase::InstancierPourVersion(const TypeVersion& AVersion, bool ALecture) {
  if (ALecture && !ChargementFichierComplet() && !AVersion.Numeros.empty() &&
      TypeVersion::Comparer(AVersion, FVersionBase) != 0)
    FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
  auto majVersions = [&] {
    FVersionBase = AVersion;
    if (ALecture) {
      FVersionLogicielle = AVersion;
      FVersionSauvee = AVersion;
    }
  };
  if (TypeVersion::Comparer(TypeVersion(AVersion, 3), TypeVersion(FVersionBase, 3)) == 0 &&
      !FDonnees.empty()) {
    majVersions();
    return;
  }
  if (!FVersionBase.Numeros.empty() && FVersionBase < TypeVersion(AVersion, 2))
    FIdentifiant = TQSFactoryGUID::CreateGUID();
  majVersions();
  OublierDonnees();
  if (AVersion.Numeros.empty()) {
    FVersionLogicielle = TypeVersion();
    FVersionSauvee = TypeVersion();
  } else {
    InstancierDonnees();
  }
}

void TRuzBase::LireBase(TRuzFormatter& AFormateur, TRef<IErreur>& AErreur) {
  LireBaseAvec(
      [&](std::vector<std::string>& ANoms, TRef<IErreur>& AErreurLecture) {
        AFormateur.SetFichier(&FichierRuzBase());
        FichierRuzBase().LireBlocs(AFormateur, ANoms, AErreurLecture);
      },
      AErreur);
}

void TRuzBase::LireBase(IFournisseurFluxLecture& AFournisseur, TRef<IErreur>& AErreur) {
  LireBaseAvec(
      [&](std::vector<std::string>& ANoms, TRef<IErreur>& AErreurLecture) {
        TFichierRuzBase& fichier = FichierRuzBase();
        AFournisseur.Preparer(fichier);
        struct TTerminer {
          IFournisseurFluxLecture& Fournisseur;
          TFichierRuzBase& Fichier;
          ~TTerminer() { Fournisseur.Terminer(Fichier); }
        } terminer{AFournisseur, fichier};
        fichier.Lire(ANoms, AErreurLecture);
      },
      AErreur);
}

void TRuzBase::LireBaseAvec(
    const std::function<void(std::vector<std::string>&, TRef<IErreur>&)>& ALecture,
    TRef<IErreur>& AErreur) {
  const std::string titre = ChaineRessource(kSErreurLectureBase);
  TRef<IErreur> resultat;
  auto ajouter = [&](const TRef<IErreur>& AErreurEtape) {
    TErreur_::AttacherA(AErreurEtape, resultat, titre);
  };
  bool retenues = false;
  auto liberer = [&] {
    if (retenues && FBaseXi) FBaseXi->Publisher().DesinhiberEvenementsBase();
    retenues = false;
  };
  auto terminer = [&] {
    DesactiverEtat(kEtatLectureDonnees);
    FConvertisseurs.reset();
    liberer();
  };
  try {
    NotifierBaseXi(TypeOperationOuverture::cNotifAvantOuverture);
    Publier(TypeEvenementRuzBase::evt_AvantLectureDonnees);
    TRef<IErreur> erreur;
    AvantLecture(erreur);
    ajouter(erreur);
    DesactiverEtat(kEtatChargee);
    if (FBaseXi) {
      FBaseXi->Publisher().InhiberEvenementsBase();
      retenues = true;
    }
    ActiverEtat(kEtatLectureDonnees);
    std::vector<std::string> noms;
    try {
      TRef<IErreur> lecture;
      ALecture(noms, lecture);
      if (lecture) ajouter(lecture);
    } catch (EExceptionFormatFichierInconnu& e) {
      ajouter(Interroger<IErreur>(e.GetResultat()));
      throw EExceptionAbandonLecture(resultat);
    } catch (EExceptionLectureFichier& e) {
      ajouter(Interroger<IErreur>(e.GetResultat()));
      throw EExceptionAbandonLecture(resultat);
    }
    for (TRuzXi* table : FTables)
      if (std::find(noms.begin(), noms.end(), table->GetNom()) == noms.end())
        InitialiserTableNonLue(*table);
    if (FBaseXi) {
      // The in-memory tables that no datum read fills get their initial articles.
      std::vector<std::string> classesLues;
      for (const std::string& nom : noms)
        if (TCustomRuzDonnee* donnee = GetRuzDonneeParNom(nom))
          classesLues.push_back(donnee->GetNomClasseXi());
      const bool complet = ChargementFichierComplet() && !Etat(kEtatSansArticlesInitiaux);
      for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
        const TClasse& classe = FBaseXi->GetTableFromIndex(i)->Classe();
        if (std::find(classesLues.begin(), classesLues.end(), classe.Nom) == classesLues.end())
          FBaseXi->InitialiserArticles(&classe, complet);
      }
    }
    // The post-read converters still belong to the reading: the tables keep
    // their reading state until they have run.
    if (FConvertisseurs) {
      erreur.Reset();
      FConvertisseurs->TraiterPostLecture(erreur);
      ajouter(erreur);
    }
    DesactiverEtat(kEtatLectureDonnees);
    if (ChargementFichierComplet() && !Etat(kEtatSansPublication) && FModeBase == 0) PublierBase();
    Publier(TypeEvenementRuzBase::evt_FinLectureDonnees);
    if (!Etat(kEtatSansVerification) && FInstanciateur)
      InstallerVerifiable(FInstanciateur->CreerVerifiable(*this));
    erreur.Reset();
    Controler(4, erreur);
    ajouter(erreur);
    const bool conversion = Etat(kEtatPatchsConversion) ||
                            TypeVersion(FVersionBase, 3) < TypeVersion(FVersionProgramme, 3);
    erreur.Reset();
    ExecuterPatchs(conversion, erreur);
    TErreur_::AttacherA(erreur, resultat, ChaineRessource(kSPatchs));
    erreur.Reset();
    ApresLecture(erreur);
    ajouter(erreur);
    ActiverEtat(kEtatChargee);
    liberer();
    Publier(TypeEvenementRuzBase::evt_ChargementBaseChange);
    NotifierBaseXi(TypeOperationOuverture::cNotifApresOuverture);
  } catch (EExceptionLectureCommandesSurConversion&) {
    terminer();
    throw;
  } catch (EExceptionAbandonLecture&) {
    terminer();
    throw;
  } catch (EResultat& e) {
    terminer();
    ajouter(Interroger<IErreur>(e.GetResultat()));
    if (!resultat) ajouter(NouvelleErreur(e.what()));
    throw EExceptionAbandonLecture(resultat);
  } catch (const Exception& e) {
    terminer();
    ajouter(NouvelleErreur(e.what()));
    throw EExceptionAbandonLecture(resultat);
  }
  terminer();
  AErreur = resultat;
}

void TRuzBase::LireDepuisFichier(TRef<IErreur>& AErreur) {
  // The whole file is copied, then read from memory: the file stays locked
  // meanwhile and the reading never waits on the disk.
  TRef<TFournisseurFluxLecture> fournisseur = Creer<TFournisseurFluxLectureFichiersVerrouilles>();
  LireBase(*fournisseur, AErreur);
}

void TRuzBase::LireBaseDepuisFlux(TBinaryFormatter& AFormateur, IFormatter* AFormateurParametres,
                                  TRef<IErreur>& AErreur) {
  // A read that fails reaches the debug object as well as one that ends:
  // its log must list the loads that were given up.
  try {
    LireBaseDepuisFluxSuivi(AFormateur, AFormateurParametres, AErreur);
  } catch (...) {
    if (FDebug) {
      TRef<IErreur> echec = NouvelleErreur(ChaineRessource(kSErreursFlux));
      if (AErreur) echec->AjouterResultat(TRef<IResultat>(AErreur.get()));
      echec->AjouterResultat(TRef<IResultat>(ErreurDEchec(std::current_exception()).get()));
      FDebug->EnregistrerErreur(echec);
    }
    throw;
  }
}

void TRuzBase::LireBaseDepuisFluxSuivi(TBinaryFormatter& AFormateur,
                                       IFormatter* AFormateurParametres, TRef<IErreur>& AErreur) {
  struct TEtatFlux {
    TRuzBase& Base;
    ~TEtatFlux() { Base.DesactiverEtat(kEtatLectureFlux); }
  } etat{*this};
  ActiverEtat(kEtatLectureFlux);
  // One size-prefixed block: the image of a base file, held by the file
  // object in place of its file until the read ends.
  TRef<TFournisseurFluxLecture> fournisseur =
      Creer<TFournisseurFluxLectureFluxAgglomere>(AFormateur);
  TFichierRuzBase& fichier = FichierRuzBase();
  fournisseur->Preparer(fichier);
  struct TTerminer {
    TFournisseurFluxLecture& Fournisseur;
    TFichierRuzBase& Fichier;
    ~TTerminer() { Fournisseur.Terminer(Fichier); }
  } terminer{*fournisseur, fichier};
  TBinaryFormatter& binaire = fichier.GetFichierReseau()->Formateur();
  const TClasseRuzFormatter* classe = nullptr;
  uint8_t produit = 0;
  TypeVersion version;
  const int32_t code =
      FListeFormatters->LireVersionFormateur(binaire, "", produit, version, classe);
  std::string refus;
  if (AccepterFichier(code, refus, produit, version) != 0) {
    if (!refus.empty()) throw EExceptionRuz(NouvelleErreur(refus));
  } else {
    VerifierVersionFichier(code, version, FVersionProgramme);
  }
  FProduit = produit;
  InstancierPourVersion(version, true);
  TRef<IErreur> erreur;
  TRef<IErreur> lecture;
  LireBaseAvec([&](std::vector<std::string>& ANoms,
                   TRef<IErreur>& AErreurLecture) { fichier.Lire(ANoms, AErreurLecture); },
               lecture);
  TErreur_::AttacherA(lecture, erreur, ChaineRessource(kSErreursFlux));
  if (Etat(kEtatLectureFluxPartielle)) InstancierPourVersion(FVersionProgramme, false);
  if (AFormateurParametres) LireParametresUtilisateur(*AFormateurParametres);
  ExecuterControleursPostLecture();
  ApresOuverture();
  Publier(TypeEvenementRuzBase::evt_FinLectureBase);
  TRef<IErreur> verification;
  VerifierApresLecture(verification);
  TErreur_::AttacherA(verification, erreur, ChaineRessource(kSErreurLectureBase));
  AErreur = erreur;
  if (FDebug) FDebug->EnregistrerErreur(AErreur);
}

int32_t TRuzBase::AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t,
                                  const TypeVersion& AVersion) {
  return calvane::AccepterFichier(ACode, AVersion, FVersionProgramme, AErreur);
}

void TRuzBase::Ouvrir(const std::string& ANomFichier, TRef<IErreur>& AErreur,
                      const std::vector<TypeModeOuvertureFichier>& AModes,
                      IGestionResultatVerrouillageFichier* AGestionVerrou,
                      const TConseillerRecuperation& AConseillerRecuperation) {
  // The debug object and the progress display hear of the end in every case.
  struct TFinOuverture {
    TRuzBase& Base;
    TRef<IErreur>& Erreur;
    ~TFinOuverture() {
      if (Base.FDebug) Base.FDebug->EnregistrerErreur(Erreur);
      if (Base.FProgression) Base.FProgression->Terminer();
    }
  } fin{*this, AErreur};
  // An adviser that always answers yes must not keep the opening going for ever.
  for (int32_t reprise = 0;; ++reprise) {
    try {
      OuvrirUneFois(ANomFichier, AErreur, AModes, AGestionVerrou, AConseillerRecuperation);
      return;
    } catch (EExceptionLectureCommandesSurConversion& e) {
      if (FRepriseConversion && reprise < kRepriseConversionMax &&
          FRepriseConversion(ANomFichier, FProduit, FVersionLogicielle))
        continue;
      TRef<IErreur> erreur = AErreur;
      TErreur_::AttacherA(Interroger<IErreur>(e.GetResultat()), erreur,
                          ChaineRessource(kSErreurLectureBase));
      AErreur = erreur;
      throw EExceptionAbandonLecture(erreur);
    }
  }
}

void TRuzBase::OuvrirUneFois(const std::string& ANomFichier, TRef<IErreur>& AErreur,
                             const std::vector<TypeModeOuvertureFichier>& AModes,
                             IGestionResultatVerrouillageFichier* AGestionVerrou,
                             const TConseillerRecuperation& AConseillerRecuperation) {
  AErreur.Reset();
  FIdentifiant.clear();
  FFlagsEntete = 0;
  FDernierTypeFichier = M::GOF_Aucun;
  const TClasseRuzFormatter* classe = nullptr;
  uint8_t produit = 0;
  TypeVersion version;
  const int32_t code = FListeFormatters->LireVersionFichier(ANomFichier, classe, produit, version);
  std::string refus;
  if (AccepterFichier(code, refus, produit, version) != 0) {
    if (!refus.empty()) throw EExceptionRuz(NouvelleErreur(refus));
  } else {
    VerifierVersionFichier(code, version, FVersionProgramme);
  }
  FProduit = produit;
  InstancierPourVersion(version, true);
  SetNomBase(ANomFichier);
  TRef<IErreur> erreur;
  try {
    OuvrirFichiers(AModes.empty() ? ModesOuvertureParDefaut() : AModes, AGestionVerrou,
                   AConseillerRecuperation);
    if (ForcerConversion(FAutoriserForcage, FReglagesOuverture)) ActiverEtat(kEtatPatchsConversion);
    PreparerOuverture(FDernierTypeFichier);
    if (FProgression) {
      FProgression->SetTexte(TexteProgressionOuverture(FNomBase, version, FVersionProgramme,
                                                       Etat(kEtatPatchsConversion)));
      FProgression->Initialiser(static_cast<uint32_t>(FTables.size()) + 1);
    }
    TRef<IErreur> lecture;
    LireDepuisFichier(lecture);
    TErreur_::AttacherA(lecture, erreur, ChaineRessource(kSErreursFichiers));
    if (GererParametresUtilisateur(true)) {
      TRef<IErreur> parametres;
      LireParametresUtilisateurFichiers(parametres);
      TErreur_::AttacherA(parametres, erreur, ChaineRessource(kSErreursFichiers));
    } else if (ParametresUtilisateurParDefaut()) {
      InitialiserParametresUtilisateur();
    }
    InstancierPourVersion(FVersionProgramme, false);
    ExecuterControleursPostLecture();
    ApresOuvertureVersion(version);
    ApresOuverture();
    Publier(TypeEvenementRuzBase::evt_FinLectureBase);
    TRef<IErreur> verification;
    VerifierApresLecture(verification);
    TErreur_::AttacherA(verification, erreur, ChaineRessource(kSErreurLectureBase));
  } catch (...) {
    DesactiverEtat(kEtatPatchsConversion);
    Fermer();
    ApresEchecOuverture();
    AErreur = erreur;
    throw;
  }
  DesactiverEtat(kEtatPatchsConversion);
  AErreur = erreur;
}

void TRuzBase::OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes,
                              IGestionResultatVerrouillageFichier* AGestionVerrou,
                              const TConseillerRecuperation& AConseillerRecuperation) {
  IGestionResultatVerrouillageFichier* gestion =
      AGestionVerrou ? AGestionVerrou : FGestionVerrouillage.get();
  TFichierRuzBase& fichier = FichierRuzBase();
  fichier.SetReglagesRetentative(FRetentative);
  for (size_t i = 0; i < AModes.size(); ++i) {
    const M mode = AModes[i];
    fichier.Fermer();
    bool succes = false;
    try {
      TRef<IErreur> erreur;
      const bool existe = fichier.Existe();
      if (Etat(kEtatCreationFichier) || Etat(kEtatCreationFichierBis)) {
        if (existe)
          fichier.Ouvrir(mode, false, erreur);
        else
          fichier.CreerFichier(mode, false, erreur);
      } else if (existe) {
        fichier.Ouvrir(mode, true, erreur);
      } else if (Etat(kEtatEcritureComplete)) {
        fichier.CreerFichier(mode, false, erreur);
      }
      succes = !erreur;
    } catch (const Exception&) {
      succes = false;
    }
    if (succes) {
      FDernierTypeFichier = mode;
      if (gestion) gestion->SurSucces(*this, mode);
      std::string texte;
      if (AConseillerRecuperation && mode != M::GOF_LectureSeule &&
          mode != M::GOF_LectureSeuleExclusive && AConseillerRecuperation(FNomBase, texte))
        throw EExceptionAbandonPourRecuperationBackup(NouvelleErreur(texte));
      return;
    }
    fichier.Fermer();
    if (gestion)
      gestion->SurEchec(*this, mode, i + 1 < AModes.size() ? AModes[i + 1] : M::GOF_Aucun);
  }
}

void TRuzBase::Fermer() {
  DesactiverEtat(kEtatChargee);
  if (FFichier) FFichier->Fermer();
}

}  // namespace calvane
