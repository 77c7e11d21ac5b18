#include "services/notation/ImplServiceMrv_NoteDEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/notation/ServiceMrv_MasqueNote.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceDevoir.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNoteDEleve() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroDevoir", "Devoir"},
      {"Creer", "ANumeroCree", "NoteDEleve"},
      {"ModifierValeur", "ANumeroNoteDEleve", "NoteDEleve"},
      {"Supprimer", "ANumeroNoteDEleve", "NoteDEleve"},
  };
  return numeros;
}

}  // namespace

void TServiceNoteDEleve::Creer(TypeNote ANote, TypeNote AMasque, uint32_t ANumeroEleve,
                               uint32_t ANumeroDevoir, bool AMAJDevoir, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
    TableDeBase<TXiDevoir>(Base()).VerifierArticleExiste(ANumeroDevoir, false);
    auto& notes = TableDeBase<TXiNoteDEleve>(Base());
    TypeNoteDEleve note = notes.NouvelArticle();
    note.Note = ANote;
    note.NumeroEleve = ANumeroEleve;
    note.NumeroDevoir = ANumeroDevoir;
    ANumeroCree = notes.Creer(note);
    if (ANumeroCree > 0 && AMAJDevoir)
      ServiceDe<IServiceDevoir>(*this)->CalculerMoyenneEtEcartType(ANumeroDevoir);
    if (AMasque != TXiMasqueNote::kSansValeur) {
      uint32_t masque = 0;
      ServiceDe<IServiceMasqueNote>(*this)->Creer(ANumeroCree, AMasque, masque);
    }
    return {};
  });
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, TypeNote ANote,
                                        TypeNote AMasque, bool AMAJDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& notes = TableDeBase<TXiNoteDEleve>(Base());
    TypeNoteDEleve note;
    notes.LireArticle(ANumeroNoteDEleve, note);
    note.Note = ANote;
    notes.Modifier(ANumeroNoteDEleve, note);
    if (AMAJDevoir) ServiceDe<IServiceDevoir>(*this)->CalculerMoyenneEtEcartType(note.NumeroDevoir);
    const TRef<IServiceMasqueNote> masques = ServiceDe<IServiceMasqueNote>(*this);
    const uint32_t masque = TableDeBase<TXiMasqueNote>(Base()).MasqueDeNote(ANumeroNoteDEleve);
    if (masque != 0) {
      if (AMasque == TXiMasqueNote::kSansValeur)
        masques->Supprimer(masque);
      else
        masques->Modifier(masque, AMasque);
    } else if (AMasque != TXiMasqueNote::kSansValeur) {
      uint32_t cree = 0;
      masques->Creer(ANumeroNoteDEleve, AMasque, cree);
    }
    return {};
  });
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& notes = TableDeBase<TXiNoteDEleve>(Base());
    TypeNoteDEleve note;
    notes.LireArticle(ANumeroNoteDEleve, note);
    const TRef<IServiceMasqueNote> masques = ServiceDe<IServiceMasqueNote>(*this);
    for (const uint32_t masque :
         TableDeBase<TXiMasqueNote>(Base()).MasquesDeNote(ANumeroNoteDEleve))
      masques->Supprimer(masque);
    notes.Supprimer(ANumeroNoteDEleve);
    if (AAvecMAJDevoir)
      ServiceDe<IServiceDevoir>(*this)->CalculerMoyenneEtEcartType(note.NumeroDevoir);
    return {};
  });
}

void TServiceNoteDEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNoteDEleve>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceNoteDEleve(),
                          RuzBase(),
                          {{"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Devoir", TableDeBaseSiPresente<TXiDevoir>(Base())},
                           {"NoteDEleve", TableDeBaseSiPresente<TXiNoteDEleve>(Base())}});
}

}  // namespace calvane
