/*
 * Answers the same header questions from a report card's template row and from a transcript's,
 * although the two rows name some of their fields differently. Each adapter wraps one row by
 * reference and reads the matching field again at each call, so it keeps no state of its own. The
 * caller picks the adapter that fits its row, then works through the abstract base. The two web
 * variants inherit all the answers of their adapter but one, the recipient mode, which they fix so
 * that no recipient is shown whatever the template says.
 */
#pragma once

#include <string>

#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"

namespace calvane {

// One vocabulary over the two template rows a document header reads: a report card's
// (TypeBulletin) or a transcript's (TypeMaquetteReleve). A read-only view over a row the caller
// keeps alive; the web editions never show a recipient.
class TOptionEnteteBulletinReleve {
 public:
  // Lets an owner destroy an adapter through a pointer to this base.
  virtual ~TOptionEnteteBulletinReleve() = default;

  // The getters are pure, so an option added here needs an answer in both adapters before either
  // can be instantiated again.
  virtual std::string GetTitre() const = 0;
  virtual bool GetAfficherEntete() const = 0;
  virtual std::string GetNomEntete() const = 0;
  virtual bool GetAfficherPhotoEleve() const = 0;
  virtual bool GetAfficherNaissance() const = 0;
  virtual bool GetAfficher2ndPrenom() const = 0;
  virtual bool GetAfficherNoNational() const = 0;
  virtual bool GetAfficherRedoublant() const = 0;
  virtual bool GetAfficherEtabPrecedent() const = 0;
  virtual bool GetAfficherVilleEtabPrecedent() const = 0;
  virtual bool GetAfficherRegime() const = 0;
  virtual bool GetAfficherDateDuJour() const = 0;
  virtual bool GetAfficherDateConseil() const = 0;
  virtual bool GetAfficherEffectif() const = 0;
  virtual bool GetAfficherMEF() const = 0;
  virtual bool GetAfficherProfPrincipal() const = 0;
  // Answers with a mode, not a yes or no; AD_NePasAfficher stands for no recipient at all.
  virtual TypeAffichageDestinataire GetAfficherDestinataire() const = 0;
  // Read apart from the recipient mode: it gives the row's value even when GetAfficherDestinataire
  // answers AD_NePasAfficher, so it cannot tell whether a recipient is shown.
  virtual bool GetAfficherDestinataireFormatEnveloppe() const = 0;
  // The template stores whether the surname comes first.
  virtual bool GetAfficherDestinatairePrenomPlusNom() const = 0;
  virtual bool GetAfficherCadreDestinataire() const = 0;
  virtual bool GetAfficherMention() const = 0;
  // Returns the stored text whatever GetAfficherMention answers; the two options are read
  // separately.
  virtual std::string GetTexteMention() const = 0;
  virtual bool GetAfficherNoDePage() const = 0;
};

class TOptionEnteteBulletin : public TOptionEnteteBulletinReleve {
 public:
  // The constant reference would also bind to a temporary row, gone at the end of the expression
  // that builds the adapter: pass a row that outlives it.
  explicit TOptionEnteteBulletin(const TypeBulletin& AXiOptionMaquette)
      : FXiOptionMaquette(AXiOptionMaquette) {}

  std::string GetTitre() const override { return FXiOptionMaquette.Titre; }
  bool GetAfficherEntete() const override { return FXiOptionMaquette.AfficherEnTete; }
  std::string GetNomEntete() const override { return FXiOptionMaquette.NomEntete; }
  bool GetAfficherPhotoEleve() const override { return FXiOptionMaquette.AfficherPhotoEleve; }
  bool GetAfficherNaissance() const override { return FXiOptionMaquette.AfficherNaissance; }
  bool GetAfficher2ndPrenom() const override { return FXiOptionMaquette.Afficher2ndPrenom; }
  bool GetAfficherNoNational() const override { return FXiOptionMaquette.AfficherNoNational; }
  bool GetAfficherRedoublant() const override { return FXiOptionMaquette.AfficherRedoublant; }
  bool GetAfficherEtabPrecedent() const override { return FXiOptionMaquette.AfficherEtabPrecedent; }
  bool GetAfficherVilleEtabPrecedent() const override {
    return FXiOptionMaquette.AfficherVilleEtabPrecedent;
  }
  bool GetAfficherRegime() const override { return FXiOptionMaquette.AfficherRegime; }
  bool GetAfficherDateDuJour() const override { return FXiOptionMaquette.AfficherDateDuJour; }
  bool GetAfficherDateConseil() const override { return FXiOptionMaquette.AfficherDateConseil; }
  bool GetAfficherEffectif() const override { return FXiOptionMaquette.AfficherEffectif; }
  bool GetAfficherMEF() const override { return FXiOptionMaquette.AfficherMEF; }
  bool GetAfficherProfPrincipal() const override { return FXiOptionMaquette.AfficherProfPrincipal; }
  TypeAffichageDestinataire GetAfficherDestinataire() const override {
    return FXiOptionMaquette.AfficherDestinataire;
  }
  bool GetAfficherDestinataireFormatEnveloppe() const override {
    return FXiOptionMaquette.DestinataireFormatEnveloppe;
  }
  // The question is whether the first name leads and the row says whether the surname leads, hence
  // the negation: DestinataireNomPlusPrenom true gives false here.
  bool GetAfficherDestinatairePrenomPlusNom() const override {
    return !FXiOptionMaquette.DestinataireNomPlusPrenom;
  }
  bool GetAfficherCadreDestinataire() const override {
    return FXiOptionMaquette.AfficherCadreAdresse;
  }
  bool GetAfficherMention() const override { return FXiOptionMaquette.AfficherMention; }
  std::string GetTexteMention() const override { return FXiOptionMaquette.TexteMention; }
  bool GetAfficherNoDePage() const override { return FXiOptionMaquette.AjoutMentionNoDePage; }

 private:
  // A reference, not a copy: a change to the row shows in the next answer, and one adapter cannot
  // be assigned to another.
  const TypeBulletin& FXiOptionMaquette;
};

// The transcript's row has its own names for the title, the school header, the date and the
// council, so those getters read differently named fields from the ones TOptionEnteteBulletin
// reads.
class TOptionEnteteReleve : public TOptionEnteteBulletinReleve {
 public:
  explicit TOptionEnteteReleve(const TypeMaquetteReleve& AXiOptionMaquette)
      : FXiOptionMaquette(AXiOptionMaquette) {}

  std::string GetTitre() const override { return FXiOptionMaquette.TitreReleve; }
  bool GetAfficherEntete() const override { return FXiOptionMaquette.AfficherEnteteEtablissement; }
  std::string GetNomEntete() const override { return FXiOptionMaquette.NomEntete; }
  bool GetAfficherPhotoEleve() const override { return FXiOptionMaquette.AfficherPhotoEleve; }
  bool GetAfficherNaissance() const override { return FXiOptionMaquette.AfficherNaissance; }
  bool GetAfficher2ndPrenom() const override { return FXiOptionMaquette.Afficher2ndPrenom; }
  bool GetAfficherNoNational() const override { return FXiOptionMaquette.AfficherNoNational; }
  bool GetAfficherRedoublant() const override { return FXiOptionMaquette.AfficherRedoublant; }
  bool GetAfficherEtabPrecedent() const override { return FXiOptionMaquette.AfficherEtabPrecedent; }
  bool GetAfficherVilleEtabPrecedent() const override {
    return FXiOptionMaquette.AfficherVilleEtabPrecedent;
  }
  bool GetAfficherRegime() const override { return FXiOptionMaquette.AfficherRegime; }
  bool GetAfficherDateDuJour() const override { return FXiOptionMaquette.AfficherDate; }
  // The council date follows AfficherConseilDeClasse on this row.
  bool GetAfficherDateConseil() const override { return FXiOptionMaquette.AfficherConseilDeClasse; }
  bool GetAfficherEffectif() const override { return FXiOptionMaquette.AfficherEffectif; }
  bool GetAfficherMEF() const override { return FXiOptionMaquette.AfficherMEF; }
  bool GetAfficherProfPrincipal() const override { return FXiOptionMaquette.AfficherProfPrincipal; }
  TypeAffichageDestinataire GetAfficherDestinataire() const override {
    return FXiOptionMaquette.AfficherDestinataire;
  }
  bool GetAfficherDestinataireFormatEnveloppe() const override {
    return FXiOptionMaquette.DestinataireFormatEnveloppe;
  }
  bool GetAfficherDestinatairePrenomPlusNom() const override {
    return !FXiOptionMaquette.DestinataireNomPlusPrenom;
  }
  bool GetAfficherCadreDestinataire() const override {
    return FXiOptionMaquette.AfficherCadreAdresse;
  }
  bool GetAfficherMention() const override { return FXiOptionMaquette.AfficherMention; }
  std::string GetTexteMention() const override { return FXiOptionMaquette.TexteMention; }
  bool GetAfficherNoDePage() const override { return FXiOptionMaquette.AjoutMentionNoDePage; }

 private:
  // The row must outlive the adapter, as in TOptionEnteteBulletin.
  const TypeMaquetteReleve& FXiOptionMaquette;
};

// The web edition of a report card's header: never a recipient block.
class TOptionEnteteBulletinTRV : public TOptionEnteteBulletin {
 public:
  using TOptionEnteteBulletin::TOptionEnteteBulletin;
  // Ignores the row's mode. The envelope format, name order and address frame are still inherited
  // and still come from the row, so this answer alone says that there is no recipient.
  TypeAffichageDestinataire GetAfficherDestinataire() const override { return AD_NePasAfficher; }
};

// The web edition of a transcript's header: never a recipient block.
class TOptionEnteteReleveTRV : public TOptionEnteteReleve {
 public:
  using TOptionEnteteReleve::TOptionEnteteReleve;
  // Repeats the override of TOptionEnteteBulletinTRV because the two web classes derive from
  // different adapters.
  TypeAffichageDestinataire GetAfficherDestinataire() const override { return AD_NePasAfficher; }
};

}  // namespace calvane
