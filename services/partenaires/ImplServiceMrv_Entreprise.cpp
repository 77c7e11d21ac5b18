/*
 * Carries out the changes asked of a company: its own fields, its contact details, its trades, its
 * head office and its removal. A change to a field of the company's row goes through
 * ModifierChampService with a small function that alters the row. Details held in other tables go
 * through the service of those tables, reached with ServiceDe, so that their own rules apply. The
 * operations on several companies call the single-company method for each number, so both follow
 * the same path. Trade replacement and deletion touch several tables and therefore run inside
 * EnTransaction. DeclarerProxies describes the interface's parameters to the proxy that exposes
 * it.
 */
#include "services/partenaires/ImplServiceMrv_Entreprise.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/CoordonneesPersonne.h"
#include "services/entreprises/ServiceMrv_Metier.h"
#include "services/entreprises/ServiceMrv_OffreDeStage.h"
#include "services/entreprises/ServiceMrv_SiegeSocial.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/responsables/SuppressionsPersonnes.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Gives a reference, so it suits a table this service cannot work without. Tables that a base may
// lack are fetched with TableDeBaseSiPresente, whose pointer is tested before use.
TXiEntreprise& Entreprises(TBaseXi& ABase) {
  return TableDeBase<TXiEntreprise>(ABase);
}

// The rows of a table that belong to the company, deleted by their own service in one call that
// stops at the first failure.
template <class I, class X, class F>
void SupprimerSiens(const TServiceMorvex& AService, F&& ASiens) {
  // A base without this table has no rows of that kind, so there is nothing to delete and the
  // service is not asked for.
  auto* table = TableDeBaseSiPresente<X>(AService.Base());
  if (!table) return;
  // ASiens returns the numbers as a separate list, complete before the first row goes, so the
  // deletion does not disturb the search. An empty list makes no call to the service.
  if (const std::vector<uint32_t> siens = ASiens(*table); !siens.empty())
    ServiceDe<I>(AService)->SupprimerTableau(siens, OOT_AnnulerSiErreur);
}

}  // namespace

// The caller's row goes to the table as it stands, with no default filled in here. The new row's
// number comes back through ANumeroCree.
void TServiceEntreprise::CreerSurModele(TypeEntreprise& AEntreprise, uint32_t& ANumeroCree) {
  ANumeroCree = Entreprises(Base()).Creer(AEntreprise);
}

void TServiceEntreprise::Creer(const std::string& ARaisonSociale, uint32_t& ANumeroCree) {
  TXiEntreprise& entreprises = Entreprises(Base());
  // Starting from the table's default row gives the fields other than the name their default
  // values. A bare TypeEntreprise would skip those defaults.
  TypeEntreprise entreprise = entreprises.NouvelArticle();
  entreprise.RaisonSociale = ARaisonSociale;
  ANumeroCree = entreprises.Creer(entreprise);
}

void TServiceEntreprise::Modifier(uint32_t ANumeroEntreprise, TypeEntreprise& AEntreprise) {
  ModifierArticleService(*this, Entreprises(Base()), ANumeroEntreprise, AEntreprise, false);
}

// Generates one contact setter per use. The first function handles a contact row that exists and
// goes through the contacts' service; the second fills the same detail in the row about to be
// created. Both must write the same detail, or the result would depend on whether the company
// already had a contact row. Appel is pasted as a whole call, so its text has to use the names
// ANumero and the setter's own parameter.
#define CALVANE_ENTREPRISE_COORDONNEE(Operation, TypeValeur, Parametre, Appel, Champ)    \
  void TServiceEntreprise::Operation(uint32_t ANumeroEntreprise, TypeValeur Parametre) { \
    ModifierCoordonneeDe(                                                                \
        *this, Entreprises(Base()), ANumeroEntreprise,                                   \
        {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) { AContacts.Appel; },     \
         [&](TypeCoordonnees& ANouvelle) { ANouvelle.Champ = Parametre; }});             \
  }
// ANumero in these calls is the contact row's number, given to the function by
// ModifierCoordonneeDe, and not the company's. For ModifierVille, an existing row gets
// ModifierNumeroVille(ANumero, ANumeroVille), while a new row gets NumeroVille = ANumeroVille.
CALVANE_ENTREPRISE_COORDONNEE(ModifierAdresse1, const std::string&, AAdresse1,
                              ModifierAdresse1(ANumero, AAdresse1), Adresse1)
CALVANE_ENTREPRISE_COORDONNEE(ModifierAdresse2, const std::string&, AAdresse2,
                              ModifierAdresse2(ANumero, AAdresse2), Adresse2)
CALVANE_ENTREPRISE_COORDONNEE(ModifierAdresse3, const std::string&, AAdresse3,
                              ModifierAdresse3(ANumero, AAdresse3), Adresse3)
CALVANE_ENTREPRISE_COORDONNEE(ModifierAdresse4, const std::string&, AAdresse4,
                              ModifierAdresse4(ANumero, AAdresse4), Adresse4)
CALVANE_ENTREPRISE_COORDONNEE(ModifierCodePostal, const std::string&, ACodePostal,
                              ModifierCodePostal(ANumero, ACodePostal), CodePostal)
CALVANE_ENTREPRISE_COORDONNEE(ModifierVille, uint32_t, ANumeroVille,
                              ModifierNumeroVille(ANumero, ANumeroVille), NumeroVille)
CALVANE_ENTREPRISE_COORDONNEE(ModifierPays, uint32_t, ANumeroPays,
                              ModifierNumeroPays(ANumero, ANumeroPays), NumeroPays)
CALVANE_ENTREPRISE_COORDONNEE(ModifierTelFixe, const std::string&, ATelFixe,
                              ModifierTelephoneFixe(ANumero, ATelFixe), TelephoneFixe)
// The fax is kept as the other telephone.
CALVANE_ENTREPRISE_COORDONNEE(ModifierFax, const std::string&, AFax,
                              ModifierAutreTelephone(ANumero, AFax), AutreTelephone)
// A live row follows the default consent rule; a new one keeps the default row's consent.
CALVANE_ENTREPRISE_COORDONNEE(ModifierEMail, const std::string&, AEMail,
                              ModifierEmail(ANumero, AEMail, true), Email)
#undef CALVANE_ENTREPRISE_COORDONNEE

// A company that is not there is no failure here: nothing happens.
void TServiceEntreprise::ModifierTelMobile(uint32_t ANumeroEntreprise,
                                           const TypeTelephonePortable& ATelMobile) {
  TXiEntreprise& entreprises = Entreprises(Base());
  // This early return is why the setter is written out and not generated by the macro above, which
  // goes straight to ModifierCoordonneeDe. Zero is tested first, so the table is not asked about
  // it.
  if (ANumeroEntreprise == 0 || !entreprises.ArticleExiste(ANumeroEntreprise)) return;
  ModifierCoordonneeDe(
      *this, entreprises, ANumeroEntreprise,
      {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
         // The whole telephone structure is passed on, not just its number, and the new-row branch
         // copies the same structure.
         AContacts.ModifierTelephonePortable(ANumero, ATelMobile);
       },
       [&](TypeCoordonnees& ANouvelle) { ANouvelle.TelephonePortable = ATelMobile; }});
}

void TServiceEntreprise::ModifierDomaineProfessionnel(uint32_t ANumeroEntreprise,
                                                      uint32_t ANumeroDomaineProfessionnel) {
  // The domain is checked before the company's row is touched, so a refused number leaves the
  // company as it was.
  TableDeBase<TXiDomaineProfessionnel>(Base()).VerifierArticleExiste(ANumeroDomaineProfessionnel,
                                                                     true);
  ModifierChampService(*this, Entreprises(Base()), ANumeroEntreprise,
                       [&](TypeEntreprise& AEntreprise) {
                         AEntreprise.NumeroDomaineProfessionnel = ANumeroDomaineProfessionnel;
                       });
}

TRef<IResultat> TServiceEntreprise::ModifierDomaineProfessionnelTableau(
    const std::vector<uint32_t>& ATableauEntreprise, uint32_t ANumeroDomaineProfessionnel,
    TypeOptionOperationTableau AOption) {
  // Each company goes through the single setter, so the domain is checked again for each one and a
  // bad domain number counts as a failure of that company. AOption tells the helper how to treat
  // failures.
  return ModifierTableauService(
      ATableauEntreprise, AOption, Entreprises(Base()), [&](uint32_t ANumero) {
        ModifierDomaineProfessionnel(ANumero, ANumeroDomaineProfessionnel);
      });
}

void TServiceEntreprise::ModifierRaisonSociale(uint32_t ANumeroEntreprise,
                                               const std::string& ARaisonSociale) {
  // Written out because the macro below passes true as the last argument of ModifierChampService,
  // while this call leaves that argument out. Moving it into the macro would change the call.
  ModifierChampService(
      *this, Entreprises(Base()), ANumeroEntreprise,
      [&](TypeEntreprise& AEntreprise) { AEntreprise.RaisonSociale = ARaisonSociale; });
}

// Generates the setters that pass true as the last argument of ModifierChampService. The function
// captures the parameter by reference, so it must run before the setter returns.
#define CALVANE_ENTREPRISE_CHAMP(Operation, TypeValeur, Parametre, Champ)                \
  void TServiceEntreprise::Operation(uint32_t ANumeroEntreprise, TypeValeur Parametre) { \
    ModifierChampService(                                                                \
        *this, Entreprises(Base()), ANumeroEntreprise,                                   \
        [&](TypeEntreprise& AEntreprise) { AEntreprise.Champ = Parametre; }, true);      \
  }
CALVANE_ENTREPRISE_CHAMP(ModifierNoSIRET, const std::string&, ANoSIRET, NoSIRET)
CALVANE_ENTREPRISE_CHAMP(ModifierNoAPE, const std::string&, ANoAPE, NoAPE)
CALVANE_ENTREPRISE_CHAMP(ModifierNoURSSAF, const std::string&, ANoURSSAF, NoURSSAF)
CALVANE_ENTREPRISE_CHAMP(ModifierCompagnieAssurance, uint32_t, ANumeroCompagnieAssurance,
                         NumeroCompagnieAssurance)
CALVANE_ENTREPRISE_CHAMP(ModifierPoliceAssurance, const std::string&, APoliceAssurance,
                         PoliceAssurance)
CALVANE_ENTREPRISE_CHAMP(ModifierHebergement, bool, AHebergement, Hebergement)
CALVANE_ENTREPRISE_CHAMP(ModifierCommentaire, const std::string&, ACommentaire, Commentaire)
#undef CALVANE_ENTREPRISE_CHAMP

void TServiceEntreprise::InverserHebergement(uint32_t ANumeroEntreprise) {
  // The flag is flipped on the row handed to the function, not on a value read beforehand by the
  // caller. Two calls in a row bring it back: false becomes true, then false.
  ModifierChampService(
      *this, Entreprises(Base()), ANumeroEntreprise,
      [](TypeEntreprise& AEntreprise) { AEntreprise.Hebergement = !AEntreprise.Hebergement; },
      true);
}

void TServiceEntreprise::ModifierMetiers(uint32_t ANumeroEntreprise,
                                         const std::vector<uint32_t>& ATableauMetier) {
  // Checked before the transaction opens, so a company that may not be changed keeps its links and
  // no service is called.
  VerifierArticleModifiable(*this, Entreprises(Base()), ANumeroEntreprise);
  // The old links go and the new ones come in one transaction. Without it, a failure among the
  // creations could leave the company with only part of its trades.
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceRelationEntrepriseMetier> liens =
        ServiceDe<IServiceRelationEntrepriseMetier>(*this);
    // Every existing link is removed, even one whose trade is in the new list, so the link numbers
    // change on each call. An empty ATableauMetier therefore leaves the company with no trades.
    if (const std::vector<uint32_t> anciens =
            TableDeBase<TXiRelationEntrepriseMetier>(Base()).NumerosDEntreprise(ANumeroEntreprise);
        !anciens.empty())
      liens->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
    // Zero means no trade and is skipped. Duplicates are not filtered here: with {4, 0, 4}, Creer
    // is called twice for trade 4 and not at all for 0.
    for (const uint32_t metier : ATableauMetier) {
      if (metier == 0) continue;
      // Creer needs somewhere to return the link's number, which is not used afterwards.
      uint32_t cree = 0;
      liens->Creer(ANumeroEntreprise, metier, cree);
    }
    return {};
  });
}

TRef<IResultat> TServiceEntreprise::ModifierMetiersTableau(
    const std::vector<uint32_t>& ATableauEntreprise, const std::vector<uint32_t>& ATableauMetier,
    TypeOptionOperationTableau AOption) {
  // The same list of trades is given to each company, replacing what it had; nothing is merged
  // with the old trades.
  return ModifierTableauService(
      ATableauEntreprise, AOption, Entreprises(Base()),
      [&](uint32_t ANumero) { ModifierMetiers(ANumero, ATableauMetier); });
}

void TServiceEntreprise::ModifierSiegeSocial(uint32_t ANumeroEntreprise,
                                             uint32_t ANumeroSiegeSocial) {
  // The head office must pass its check before the company's row can point to it.
  TableDeBase<TXiSiegeSocial>(Base()).VerifierArticleExiste(ANumeroSiegeSocial, true);
  ModifierChampService(
      *this, Entreprises(Base()), ANumeroEntreprise,
      [&](TypeEntreprise& AEntreprise) { AEntreprise.NumeroSiegeSocial = ANumeroSiegeSocial; });
}

namespace {

// The company's live head office, or 0.
uint32_t SiegeDEntreprise(const TServiceMorvex& AService, uint32_t AEntreprise) {
  // LireArticle reads the row without an existence check here, so the callers first run
  // VerifierArticleModifiable on the company.
  TypeEntreprise entreprise;
  Entreprises(AService.Base()).LireArticle(AEntreprise, entreprise);
  auto* sieges = TableDeBaseSiPresente<TXiSiegeSocial>(AService.Base());
  // The stored number may outlive the head office it names, so it counts only if the table is
  // present and still holds that row. A company storing 12 yields 12 while head office 12 exists,
  // and 0 once it is gone.
  return entreprise.NumeroSiegeSocial != 0 && sieges &&
                 sieges->ArticleExiste(entreprise.NumeroSiegeSocial)
             ? entreprise.NumeroSiegeSocial
             : 0;
}

}  // namespace

void TServiceEntreprise::ModifierCoordonneesSiegeSocial(uint32_t ANumeroEntreprise,
                                                        const TypeCoordonnees& ACoordonnees) {
  // The right to change is checked on the company, although the data written belongs to the head
  // office.
  VerifierArticleModifiable(*this, Entreprises(Base()), ANumeroEntreprise);
  // The declaration is also the test: a result of 0 skips the call, so a company without a live
  // head office is left alone and none is created for it.
  if (const uint32_t siege = SiegeDEntreprise(*this, ANumeroEntreprise))
    ServiceDe<IServiceSiegeSocial>(*this)->ModifierCoordonnees(siege, ACoordonnees);
}

void TServiceEntreprise::ModifierSiegeSocialSurModele(uint32_t ANumeroEntreprise,
                                                      const TypeSiegeSocial& ASiegeSocial) {
  VerifierArticleModifiable(*this, Entreprises(Base()), ANumeroEntreprise);
  // Rewrites the head office the company already has; the link stored in the company does not
  // change. With no live head office, nothing is written.
  if (const uint32_t siege = SiegeDEntreprise(*this, ANumeroEntreprise))
    ServiceDe<IServiceSiegeSocial>(*this)->ModifierSurModele(siege, ASiegeSocial);
}

void TServiceEntreprise::Supprimer(uint32_t ANumeroEntreprise) {
  TBaseXi& base = Base();
  TXiEntreprise& entreprises = Entreprises(base);
  // Outside the transaction, so an unknown company stops here before any of the deletions below
  // starts.
  entreprises.VerifierArticleExiste(ANumeroEntreprise, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The rows that belong to the company go before the company itself, while its number still
    // names a live row. Each kind is deleted by its own service, and a table the base lacks is
    // passed over.
    SupprimerSiens<IServiceOffreDeStage, TXiOffreDeStage>(*this, [&](TXiOffreDeStage& AOffres) {
      return AOffres.OffresDEntreprise(ANumeroEntreprise);
    });
    SupprimerSiens<IServiceStage, TXiStage>(
        *this, [&](TXiStage& AStages) { return AStages.StagesDEntreprise(ANumeroEntreprise); });
    SupprimerSiens<IServiceMaitreDeStage, TXiMaitreDeStage>(*this, [&](TXiMaitreDeStage& AMaitres) {
      return AMaitres.MaitresDeStageDEntreprise(ANumeroEntreprise);
    });
    SupprimerSiens<IServiceRelationEntrepriseMetier, TXiRelationEntrepriseMetier>(
        *this, [&](TXiRelationEntrepriseMetier& ALiens) {
          return ALiens.NumerosDEntreprise(ANumeroEntreprise);
        });
    // Sent letters and SMS refer to the company through a kind and a number, so both calls need
    // GI_ResponsableEntreprise along with the number.
    OublierDansLettresEnvoyees(base, GI_ResponsableEntreprise, ANumeroEntreprise);
    OublierDansSMSEnvoyes(*this, GI_ResponsableEntreprise, ANumeroEntreprise);
    TypeEntreprise entreprise;
    // The row is read before it is deleted because its contact number is still needed afterwards.
    entreprises.LireArticle(ANumeroEntreprise, entreprise);
    entreprises.Supprimer(ANumeroEntreprise);
    // The contact row goes after the company, so no company row is left pointing to a deleted
    // contact. Zero means there was none, and the existence test covers a number whose row has
    // already gone.
    if (entreprise.NumeroCoordonnees != 0 &&
        TableDeBase<TXiCoordonnees>(base).ArticleExiste(entreprise.NumeroCoordonnees))
      ServiceDe<IServiceCoordonnees>(*this)->Supprimer(entreprise.NumeroCoordonnees);
    return {};
  });
}

// Stopping at the first failure undoes the companies already deleted.
TRef<IResultat> TServiceEntreprise::SupprimerTableau(
    const std::vector<uint32_t>& ATableauEntreprises, TypeOptionOperationTableau AOption) {
  // The transaction opened here has to surround the whole loop: the one inside Supprimer covers a
  // single company and could not bring back those deleted before it.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauEntreprises, AOption, Entreprises(Base()),
                                   [&](uint32_t ANumero) { Supprimer(ANumero); });
  });
}

void TServiceEntreprise::DeclarerProxies() {
  // The description used below belongs to this proxy, so the reference is held until the last
  // declaration is made.
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEntreprise>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  TRuzBase& image = RuzBase();
  const TXiClientServeur_* entreprises = &Entreprises(base);
  // Ties a parameter to the table it comes from. DeclarerArticleService is used where the
  // parameter is a whole row, DeclarerNumeroArticleService where it is only a row's number.
  DeclarerArticleService(description, "CreerSurModele", "AEntreprise", image, entreprises);
  DeclarerArticleService(description, "Modifier", "AEntreprise", image, entreprises);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, entreprises);
  // Walks the interface's own table of methods, so a new method is covered as soon as its
  // parameter is called ANumeroEntreprise. Under another name it would need its own line, like
  // those that follow.
  for (const TMethodeTable& methode : IServiceEntreprise::Table().Methodes)
    for (const auto& parametre : methode.Parametres)
      if (parametre.Nom == "ANumeroEntreprise")
        DeclarerNumeroArticleService(description, methode.Nom, "ANumeroEntreprise", image,
                                     entreprises);
  // The list parameter is plural in SupprimerTableau and singular in the two others, and the text
  // must match the declared name. The std::string is needed because comparing two char pointers
  // would compare addresses, not letters.
  for (const char* methode :
       {"ModifierDomaineProfessionnelTableau", "ModifierMetiersTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode,
                                 std::string(methode) == "SupprimerTableau"
                                     ? "ATableauEntreprises.Elements"
                                     : "ATableauEntreprise.Elements",
                                 image, entreprises);
  // From here on the tables may be missing from the base, in which case the pointer handed over is
  // null.
  DeclarerNumeroArticleService(description, "ModifierVille", "ANumeroVille", image,
                               TableDeBaseSiPresente<TXiVille>(base));
  DeclarerNumeroArticleService(description, "ModifierPays", "ANumeroPays", image,
                               TableDeBaseSiPresente<TXiPays>(base));
  for (const char* methode :
       {"ModifierDomaineProfessionnel", "ModifierDomaineProfessionnelTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDomaineProfessionnel", image,
                                 TableDeBaseSiPresente<TXiDomaineProfessionnel>(base));
  DeclarerNumeroArticleService(description, "ModifierCompagnieAssurance",
                               "ANumeroCompagnieAssurance", image,
                               TableDeBaseSiPresente<TXiCompagnieAssurance>(base));
  for (const char* methode : {"ModifierMetiers", "ModifierMetiersTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauMetier.Elements", image,
                                 TableDeBaseSiPresente<TXiMetier>(base));
  DeclarerNumeroArticleService(description, "ModifierSiegeSocial", "ANumeroSiegeSocial", image,
                               TableDeBaseSiPresente<TXiSiegeSocial>(base));
  // These two parameters are whole rows of the contact and head office tables, not numbers, hence
  // the other helper.
  DeclarerArticleService(description, "ModifierCoordonneesSiegeSocial", "ACoordonnees", image,
                         TableDeBaseSiPresente<TXiCoordonnees>(base));
  DeclarerArticleService(description, "ModifierSiegeSocialSurModele", "ASiegeSocial", image,
                         TableDeBaseSiPresente<TXiSiegeSocial>(base));
}

}  // namespace calvane
