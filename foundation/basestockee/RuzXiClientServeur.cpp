/*
 * Carries out the changes of one in-memory table and converts its articles to and from stored
 * rows. Live changes come from the table through a forwarder into Creer, Modifier and Supprimer,
 * which write to the table between the hooks and start the work session. Rows take another way:
 * they are read into the derived class's row record, converted into a table record, then stored by
 * RuzVersArticle for a load or TraiterModification for a command. These paths share that row
 * record, so a conversion must follow the read that filled it, with no other row handled in
 * between. Refusals raise on the live path and are gathered in AErreur on the other two.
 */
#include "foundation/basestockee/RuzXiClientServeur.h"

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/IndexXi.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSEcritureInexistant{"RuzXiClientServeur_SEcritureInexistant", 61761,
                                                "Demande écriture article inexistant"};
constexpr TChaineRessource kSErreurCreation{"RuzXiClientServeur_SErreurCreation", 61762,
                                            "LireArticle %s : Erreur de création - %s"};
// The %s takes the table's name and the %d the table's last status; the list given to Formater
// must keep that order.
constexpr TChaineRessource kSCreerImpossible{"RuzXiClientServeur_SCreerImpossible", 61763,
                                             "Impossible de créer un article (%s) - Erreur = %d"};
constexpr TChaineRessource kSModifierImpossible{
    "RuzXiClientServeur_SModifierImpossible", 61764,
    "Impossible de modifier unarticle (%s) - Erreur = %d"};
constexpr TChaineRessource kSSupprimerImpossible{
    "RuzXiClientServeur_SSupprimerImpossible", 61765,
    "Impossible de supprimer un article (%s) - Erreur = %d"};
constexpr TChaineRessource kSLigneIllisible{"RuzXiClientServeur_SLigneIllisible", 61766,
                                            "Commande sur %s : article illisible"};
constexpr TChaineRessource kSCommandeInconnue{"RuzXiClientServeur_SCommandeInconnue", 61767,
                                              "Commande sur %s : genre de commande inconnu"};

// The first message becomes the error itself and later ones are attached to it, so callers need
// not test AErreur for null.
void Ajouter(TRef<IErreur>& AErreur, std::string AMessage) {
  const TRef<IErreur> erreur = Creer<TErreur>(std::move(AMessage));
  if (!AErreur)
    AErreur = erreur;
  else
    AErreur->AjouterResultat(erreur);
}

// Gives a text only when the refusing hook is a comparison index; another kind of hook, or none,
// gives an empty string.
std::string InfosIndexRefusant(const TCustomXi& AXi) {
  const auto* index = dynamic_cast<const TIndexComparaison_*>(AXi.HookRefusant());
  return index ? index->ToString() : std::string();
}

}  // namespace

// Forwards the table's changes to its stored table while that one lives.
class TRuzXiClientServeur_::TDelegue : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_CLASSE(TDelegue, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  explicit TDelegue(TRuzXiClientServeur_* ARuz) : FRuz(ARuz) {}
  uint32_t Creer(const void* AArticle) override { return Ruz().Creer(AArticle); }
  bool Modifier(uint32_t ANumero, const void* AArticle) override {
    return Ruz().Modifier(ANumero, AArticle);
  }
  bool Supprimer(uint32_t ANumero) override { return Ruz().Supprimer(ANumero); }
  void GetNom(std::string& ANom) override { Ruz().GetNom(ANom); }
  // The table may hold its counted reference longer than the stored table lives; after this call
  // each operation raises through Ruz() instead of using a destroyed object.
  void Oublier() { FRuz = nullptr; }

 private:
  TRuzXiClientServeur_& Ruz() {
    if (!FRuz) throw EExceptionModificationImpossible();
    return *FRuz;
  }
  TRuzXiClientServeur_* FRuz;
};

TRuzXiClientServeur_::TRuzXiClientServeur_(std::string ANom, std::vector<uint8_t> AVersion,
                                           TXiClientServeur_* AXi, bool ADetache)
    : TRuzXi(std::move(ANom), std::move(AVersion)), FXi(AXi), FDetache(ADetache) {}

TRuzXiClientServeur_::~TRuzXiClientServeur_() {
  // FDelegue is set only when FXi is not null, so this test also covers the uses of FXi below.
  if (!FDelegue) return;
  // Another delegate may have been installed since; it is left in place.
  if (FXi->GetDelegueModifications().get() == static_cast<IPersistanceXi*>(FDelegue.get()))
    FXi->SetDelegueModifications(nullptr);
  FDelegue->Oublier();
}

void TRuzXiClientServeur_::AfterConstruction() {
  TRuzXi::AfterConstruction();
  // Without a table, or in a detached copy, no forwarder is made and the table keeps the delegate
  // it has.
  if (!EstDelegue()) return;
  FDelegue = calvane::Creer<TDelegue>(this);
  FXi->SetDelegueModifications(TRef<IPersistanceXi>(FDelegue.get()));
}

std::string TRuzXiClientServeur_::GetNomClasseXi() {
  return FXi ? std::string(FXi->Classe().Nom) : std::string();
}

void TRuzXiClientServeur_::SurDebutEtat(int32_t AEtat) {
  // One bit per state: state 0 sets the value 1, state 3 the value 8. The range test is needed
  // because a shift by 32 or more, or by a negative count, is undefined; such states are ignored.
  if (AEtat >= 0 && AEtat < 32) FEtats |= 1u << AEtat;
}

void TRuzXiClientServeur_::SurFinEtat(int32_t AEtat) {
  if (AEtat >= 0 && AEtat < 32) FEtats &= ~(1u << AEtat);
}

void TRuzXiClientServeur_::RaiserCompteur(uint32_t AIdent) {
  // The counter only moves up: at 10, Ident 7 leaves it alone, while Ident 12 makes it 12 and the
  // next Creer gives 13.
  if (FXi->DernierIdent() < AIdent) FXi->SetDernierIdent(AIdent);
}

uint32_t TRuzXiClientServeur_::Creer(const void* AArticle) {
  // The caller's record is const, so the Ident is written into a copy, and the hook and the table
  // both get that copy.
  TTamponTemporaire tampon(*FXi);
  FXi->Description().Copier(tampon.get(), AArticle);
  // The Ident is only proposed here and the counter follows once the article exists: at 41 the
  // article gets 42, and a refusal leaves the counter at 41.
  const uint32_t ident = FXi->DernierIdent() + 1;
  if (FXi->AIdent()) FXi->SetIdentArticle(tampon.get(), ident);
  AvantModification(kCreation, 0, tampon.get());
  // The qualified name turns off virtual dispatch, so the write runs TXiCourant's own Creer rather
  // than an override that could hand the change back to this delegate.
  const uint32_t numero = FXi->TXiCourant::Creer(tampon.get());
  if (numero == 0) {
    const std::string infos = FXi->DernierStatut() == TCustomXi::kStatutCreationRefusee
                                  ? InfosIndexRefusant(*FXi)
                                  : std::string();
    calvane::Creer<TResultatBaseCreationImpossible>(TCustomRuzDonnee::GetNom(), infos)
        ->CreerException()
        ->Lever();
  }
  if (FXi->AIdent()) FXi->SetDernierIdent(ident);
  // Runs with the article already in the table, so the check can reach it by its number. If it
  // raises, neither the session nor ApresModification is reached.
  VerifierModification(kCreation, numero);
  if (FSession) FSession->Commencer();
  ApresModification(kCreation, numero);
  return numero;
}

// The result is never false: a refusal leaves by the exception, which names the refusing index
// when the status says the change was refused.
bool TRuzXiClientServeur_::Modifier(uint32_t ANumero, const void* AArticle) {
  AvantModification(kModification, ANumero, AArticle);
  if (!FXi->TXiCourant::Modifier(ANumero, AArticle)) {
    const std::string infos = FXi->DernierStatut() == TCustomXi::kStatutModificationRefusee
                                  ? InfosIndexRefusant(*FXi)
                                  : std::string();
    calvane::Creer<TResultatBaseModificationImpossible>(TCustomRuzDonnee::GetNom(), infos)
        ->CreerException()
        ->Lever();
  }
  VerifierModification(kModification, ANumero);
  if (FSession) FSession->Commencer();
  ApresModification(kModification, ANumero);
  return true;
}

bool TRuzXiClientServeur_::Supprimer(uint32_t ANumero) {
  {
    // The hook gets a copy of the article as it stands before the deletion; the block releases the
    // copy before the table is changed.
    TTamponTemporaire tampon(*FXi);
    FXi->LireArticle(ANumero, tampon.get());
    AvantModification(kSuppression, ANumero, tampon.get());
  }
  // Unlike in Creer and Modifier, the check comes before the write, while the number still
  // designates the article.
  VerifierModification(kSuppression, ANumero);
  if (!FXi->TXiCourant::Supprimer(ANumero))
    calvane::Creer<TResultatBaseSuppressionImpossible>(TCustomRuzDonnee::GetNom())
        ->CreerException()
        ->Lever();
  if (FSession) FSession->Commencer();
  // The article is gone by now: the hook may use the number as a label but not to read the
  // article.
  ApresModification(kSuppression, ANumero);
  return true;
}

std::vector<uint32_t> TRuzXiClientServeur_::NumerosArticles() {
  std::vector<uint32_t> numeros;
  if (!FXi) return numeros;
  numeros.reserve(FXi->NombreArticles());
  for (uint32_t numero : *FXi) numeros.push_back(numero);
  return numeros;
}

uint32_t TRuzXiClientServeur_::GetCompteurIdent() {
  return FXi ? FXi->DernierIdent() : 0;
}

void TRuzXiClientServeur_::SetCompteurIdent(uint32_t AIdent) {
  if (FXi) FXi->SetDernierIdent(AIdent);
}

void TRuzXiClientServeur_::ArticleVersRuz(uint32_t ANumero, TRef<IErreur>& AErreur) {
  if (!FXi || !FXi->ArticleExiste(ANumero)) {
    Ajouter(AErreur, ChaineRessource(kSEcritureInexistant));
    return;
  }
  // Leaves its result in the derived class's row record, from which EcrireArticleRuz then writes.
  ConvertirArticleVersRuz(FXi->DonneesArticle(ANumero), AErreur, ANumero);
}

// The row must already be in the row record. AIdent stays 0 without a table or when the row yields
// no Ident; it is set even when the table then refuses the article.
void TRuzXiClientServeur_::RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) {
  AIdent = 0;
  if (!FXi) return;
  // The row is converted in its own article, which the table takes as it is, rather than in a
  // scratch record then copied: a read's rows are the most of a base's load.
  TArticleEnPreparation article(*FXi);
  void* const enregistrement = article.Enregistrement();
  FXi->PreparerEnregistrementLecture(enregistrement);
  TRef<IErreur> conversion;
  ConvertirRuzVersArticle(enregistrement, conversion, kCreation);
  // Only an error that also offers IAbandonLectureArticle drops the row; with any other conversion
  // error the article is still made and the error reported.
  if (conversion && Interroger<IAbandonLectureArticle>(conversion)) {
    // The Ident names the row in the load's report; the counter does not follow a row given up.
    AIdent = FXi->IdentDArticle(enregistrement);
    if (AIdent == 0) AIdent = IdentLigneLue();
    AErreur = conversion;
    return;
  }
  AErreur = conversion;
  const uint32_t ident = FXi->IdentDArticle(enregistrement);
  if (ident == 0) return;  // reported by the reader
  AIdent = ident;
  // Raised before the creation, so a refused row still uses up its Ident: with the counter at 5
  // and a row of Ident 9, the next live creation gets 10 either way.
  RaiserCompteur(ident);
  const uint32_t numero = FXi->TXiCourant::CreerArticlePrepare(article);
  if (numero == 0) {
    Ajouter(AErreur, Formater(ChaineRessource(kSErreurCreation),
                              {TCustomRuzDonnee::GetNom(), InfosIndexRefusant(*FXi)}));
    return;
  }
  TRef<IErreur> apres;
  ApresCreationArticle(numero, enregistrement, apres);
  if (apres) Ajouter(AErreur, apres->GetMessage());
  ExecuterActionsPostLecture(numero, AErreur);
}

uint32_t TRuzXiClientServeur_::NumeroDIdent(uint32_t AIdent) {
  // 0 stands for no Ident on the way in and no article on the way out.
  return FXi && AIdent != 0 ? FXi->NumeroDIdent(AIdent) : 0;
}

// Only fills the row record; converting it is the caller's next step. On false the record may be
// partly filled and must not be converted.
bool TRuzXiClientServeur_::LireLigneCommande(const std::string& ALigne, TRef<IErreur>& AErreur) {
  TCustomMemoryStream flux(ALigne);
  TBinaryFormatter formateur(flux);
  try {
    LireArticleRuz(formateur);
    return true;
  } catch (const Exception&) {
    Ajouter(AErreur, Formater(ChaineRessource(kSLigneIllisible), {TCustomRuzDonnee::GetNom()}));
    return false;
  }
}

bool TRuzXiClientServeur_::LireArticleSerialise(uint32_t ANumero, uint32_t& AIdent,
                                                std::string& ALigne) {
  AIdent = 0;
  if (!FXi || !FXi->ArticleExiste(ANumero)) return false;
  TRef<IErreur> erreur;
  ConvertirArticleVersRuz(FXi->DonneesArticle(ANumero), erreur, ANumero);
  // Raising before the row is written leaves ALigne untouched and AIdent at 0.
  if (erreur) throw EExceptionEcritureFichier(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EcrireArticleRuz(formateur);
  ALigne = std::string(flux.Octets());
  AIdent = FXi->IdentDeNumero(ANumero);
  return true;
}

std::string TRuzXiClientServeur_::LireLigneBrute(IFormatter& AFormateur) {
  TStream* flux = AFormateur.GetFlux();
  if (!flux) throw EReadError("Flux attendu");
  // The row's length is not known beforehand, so it is read once to find its end, then again as
  // bytes. From 120 to 168, 48 bytes are copied from 120 and the stream ends at 168 again. The
  // stream must allow moving back, and the row record is overwritten on the way.
  const int64_t debut = flux->Position();
  LireArticleRuz(AFormateur);
  const int64_t fin = flux->Position();
  std::string ligne(static_cast<size_t>(fin - debut), '\0');
  flux->SetPosition(debut);
  if (flux->Read(ligne.data(), fin - debut) != fin - debut) throw EReadError("Ligne illisible");
  return ligne;
}

void TRuzXiClientServeur_::EcrireLigneDe(const void* AEnregistrement, IFormatter& AFormateur) {
  // The record need not be an article of the table, so its number is looked up by its Ident;
  // without a table the conversion gets 0.
  const uint32_t numero = FXi ? FXi->NumeroDIdent(FXi->IdentDArticle(AEnregistrement)) : 0;
  TRef<IErreur> erreur;
  ConvertirArticleVersRuz(AEnregistrement, erreur, numero);
  if (erreur) throw EExceptionEcritureFichier(erreur);
  EcrireArticleRuz(AFormateur);
}

void TRuzXiClientServeur_::LireLigneDans(void* AEnregistrement, IFormatter& AFormateur) {
  // Read before the record is prepared, so a damaged row raises with the caller's record still
  // untouched.
  LireArticleRuz(AFormateur);
  if (FXi) FXi->PreparerEnregistrementLecture(AEnregistrement);
  TRef<IErreur> erreur;
  ConvertirRuzVersArticle(AEnregistrement, erreur, kCreation);
  // Stricter than RuzVersArticle: every conversion error raises here. Neither the table nor its
  // counter is changed.
  if (erreur) throw EExceptionLectureFichier(erreur);
}

std::unique_ptr<TCommandeModificationArticle> TRuzXiClientServeur_::CommandeArticle(
    uint8_t AModification, uint32_t ANumero) {
  // The command of a deletion must therefore be built before the article leaves the table.
  if (!FXi || !FXi->ArticleExiste(ANumero)) return nullptr;
  uint32_t ident = FXi->IdentDeNumero(ANumero);
  std::string ligne;
  if (AModification != kSuppression) LireArticleSerialise(ANumero, ident, ligne);
  return std::make_unique<TCommandeModificationArticle>(this, AModification, ident,
                                                        std::move(ligne));
}

void TRuzXiClientServeur_::TraiterCommande(TCommandeModification& ACommande,
                                           TRef<IErreur>& AErreur) {
  auto* article = dynamic_cast<TCommandeModificationArticle*>(&ACommande);
  if (!article) {
    Ajouter(AErreur, Formater(ChaineRessource(kSCommandeInconnue), {TCustomRuzDonnee::GetNom()}));
    return;
  }
  // Only stream errors become messages here; other exceptions go on to the caller, and TRuzXiTrans
  // catches them in its override.
  try {
    TraiterModification(article->GetModification(), article->GetIdent(), article->GetLigne(),
                        AErreur);
  } catch (const EStreamError&) {
    // The article block of the command is damaged.
    Ajouter(AErreur, Formater(ChaineRessource(kSLigneIllisible), {TCustomRuzDonnee::GetNom()}));
  }
}

void TRuzXiClientServeur_::TraiterModification(uint8_t AModification, uint32_t AIdent,
                                               const std::string& ALigne, TRef<IErreur>& AErreur) {
  if (!FXi) return;
  // The kinds run from 0 to 2, so 3 and above stop here and the default branch of the switch can
  // stand for deletion.
  if (AModification > kSuppression) {
    Ajouter(AErreur, Formater(ChaineRessource(kSCommandeInconnue), {TCustomRuzDonnee::GetNom()}));
    return;
  }
  const bool lecture = (FEtats & (1u << kEtatLecture)) != 0;
  uint32_t numero = 0;
  if (AModification != kCreation) {
    numero = FXi->NumeroDIdent(AIdent);
    if (numero == 0) return;  // already gone: nothing to do
  }
  if (!lecture) {
    // A hook cannot veto a command: its exception is dropped and the change goes on, whereas in
    // Creer, Modifier and Supprimer it would stop the change.
    try {
      AvantTraiterCommande(AModification, numero);
    } catch (const Exception&) {
    }
  }
  const std::string& nom = TCustomRuzDonnee::GetNom();
  TRef<IErreur> erreur;
  TTamponTemporaire tampon(*FXi);
  // A creation starts from a prepared record, the other kinds from the article's present content,
  // so fields that the conversion does not write keep their values.
  if (AModification == kCreation)
    FXi->PreparerEnregistrementLecture(tampon.get());
  else
    FXi->LireArticle(numero, tampon.get());
  if (AModification != kSuppression) {
    // An unreadable row ends the command before the table is touched, and ApresTraiterCommande
    // does not run.
    if (!LireLigneCommande(ALigne, AErreur)) return;
    // A conversion error does not stop the change; it is reported at the end and holds back
    // ApresTraiterCommande.
    ConvertirRuzVersArticle(tampon.get(), erreur, AModification);
  }
  if (!lecture) {
    try {
      AvantModification(AModification, numero, tampon.get());
    } catch (const Exception&) {
    }
  }
  switch (AModification) {
    case kCreation: {
      // An article without Ident, or one that takes another's, is refused.
      const uint32_t ident = FXi->IdentDArticle(tampon.get());
      // Ident 0 is accepted only for a table that has no Idents.
      numero = (ident != 0 || !FXi->AIdent()) ? FXi->TXiCourant::Creer(tampon.get()) : 0;
      if (numero == 0) {
        Ajouter(erreur, Formater(ChaineRessource(kSCreerImpossible), {nom, FXi->DernierStatut()}));
        break;
      }
      // Here the counter follows only an article really made, unlike in RuzVersArticle.
      RaiserCompteur(ident);
      if (lecture) {
        TRef<IErreur> apres;
        ApresCreationArticle(numero, tampon.get(), apres);
        if (apres) Ajouter(erreur, apres->GetMessage());
      } else {
        ApresModification(kCreation, numero);
      }
      break;
    }
    case kModification: {
      // The row may not move the article to another Ident.
      const bool memeIdent = FXi->IdentDArticle(tampon.get()) == AIdent;
      if (!memeIdent || !FXi->TXiCourant::Modifier(numero, tampon.get())) {
        // When the Ident differs, Modifier was not called and the last status would belong to an
        // earlier operation, so the refusal status is given instead. The deletion below does the
        // same for a referenced article.
        Ajouter(erreur, Formater(ChaineRessource(kSModifierImpossible),
                                 {nom, memeIdent ? FXi->DernierStatut()
                                                 : TCustomXi::kStatutModificationRefusee}));
        break;
      }
      if (!lecture) ApresModification(kModification, numero);
      break;
    }
    default: {
      // A journal never deletes an article that is still referenced: the
      // change was checked where it was made. Replaying it would leave
      // references to nothing.
      const bool reference = FXi->EstReference(numero);
      if (reference || !FXi->TXiCourant::Supprimer(numero)) {
        Ajouter(erreur, Formater(ChaineRessource(kSSupprimerImpossible),
                                 {nom, reference ? TCustomXi::kStatutSuppressionRefusee
                                                 : FXi->DernierStatut()}));
        break;
      }
      // The number no longer designates an article, so 0 is passed.
      if (!lecture) ApresModification(kSuppression, 0);
      break;
    }
  }
  // Looks at this command's errors alone: what AErreur already held from earlier ones does not
  // hold back the last hook.
  const bool sansErreur = !erreur;
  if (erreur) {
    if (!AErreur)
      AErreur = erreur;
    else
      AErreur->AjouterResultat(erreur);
  }
  if (!lecture && sansErreur) ApresTraiterCommande(AModification, numero);
}

uint32_t TPersistanceBidonPourIdentsAuto::Creer(const void* AArticle) {
  TTamponTemporaire tampon(FXi);
  FXi.Description().Copier(tampon.get(), AArticle);
  FXi.SetIdentArticle(tampon.get(), FXi.NouvelIdent());
  const uint32_t numero = FXi.TXiCourant::Creer(tampon.get());
  if (numero == 0) {
    // Takes back the Ident drawn above, for example from 8 to 7, so that a refused creation uses
    // none up.
    FXi.SetDernierIdent(FXi.DernierIdent() - 1);
    throw EExceptionCreationImpossible(&FXi);
  }
  return numero;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, const void* AArticle) {
  // A refusal raises, so a caller never sees false.
  if (!FXi.TXiCourant::Modifier(ANumero, AArticle)) throw EExceptionModificationImpossible();
  return true;
}

bool TPersistanceBidonPourIdentsAuto::Supprimer(uint32_t ANumero) {
  if (!FXi.TXiCourant::Supprimer(ANumero)) throw EExceptionArticleInexistant(&FXi, ANumero);
  return true;
}

void TPersistanceBidonPourIdentsAuto::GetNom(std::string& ANom) {
  ANom = std::string(FXi.Classe().Nom) + "_tmp";
}

void EnregistrerRuzXiClientServeur() {
  // A text added at the top of the file must be listed here too, or it is used without being
  // declared.
  static constexpr TChaineRessource chaines[] = {
      kSEcritureInexistant,  kSErreurCreation, kSCreerImpossible, kSModifierImpossible,
      kSSupprimerImpossible, kSLigneIllisible, kSCommandeInconnue};
  DeclarerChainesRessources(chaines);
  EnregistrerResultatBase();
}

}  // namespace calvane
