// The messages between the page and the server: the cipher of the function calls (MD5,
// AES-128-CBC and RSA written here, since the browser's own AES is offered only to secure
// pages, which a plain-HTTP address of another machine is not), the raw deflate of the
// browser, and the dialogue with its order numbers.

var GChiffrement = (function () {
  var chiffresHexa = "0123456789ABCDEF";

  function Utf8(aTexte) {
    return new TextEncoder().encode(aTexte);
  }
  function DepuisUtf8(aOctets) {
    return new TextDecoder("utf-8").decode(aOctets);
  }
  function Hexa(aOctets) {
    var texte = "";
    for (var i = 0; i < aOctets.length; i++)
      texte += chiffresHexa.charAt(aOctets[i] >> 4) + chiffresHexa.charAt(aOctets[i] & 15);
    return texte;
  }
  function DepuisHexa(aTexte) {
    if (aTexte.length % 2 !== 0 || /[^0-9A-Fa-f]/.test(aTexte))
      throw new Error("Valeur héxadécimale incorrecte");
    var octets = new Uint8Array(aTexte.length / 2);
    for (var i = 0; i < octets.length; i++) octets[i] = parseInt(aTexte.substr(2 * i, 2), 16);
    return octets;
  }
  function Concatener(aPremier, aSecond) {
    var tout = new Uint8Array(aPremier.length + aSecond.length);
    tout.set(aPremier, 0);
    tout.set(aSecond, aPremier.length);
    return tout;
  }

  // MD5 of bytes, sixteen bytes.
  var decalagesMd5 = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
  var constantesMd5 = [];
  for (var k = 0; k < 64; k++)
    constantesMd5.push(Math.floor(Math.abs(Math.sin(k + 1)) * 4294967296) >>> 0);
  function Md5(aOctets) {
    var longueur = aOctets.length;
    var blocs = ((longueur + 8) >> 6) + 1;
    var mots = new Uint32Array(blocs * 16);
    for (var i = 0; i < longueur; i++) mots[i >> 2] |= aOctets[i] << ((i % 4) * 8);
    mots[longueur >> 2] |= 0x80 << ((longueur % 4) * 8);
    mots[blocs * 16 - 2] = (longueur * 8) >>> 0;
    mots[blocs * 16 - 1] = Math.floor(longueur / 536870912) >>> 0;
    var h0 = 0x67452301,
      h1 = 0xefcdab89,
      h2 = 0x98badcfe,
      h3 = 0x10325476;
    for (var b = 0; b < blocs; b++) {
      var a = h0,
        bb = h1,
        c = h2,
        d = h3;
      for (var j = 0; j < 64; j++) {
        var f, g;
        if (j < 16) {
          f = (bb & c) | (~bb & d);
          g = j;
        } else if (j < 32) {
          f = (d & bb) | (~d & c);
          g = (5 * j + 1) % 16;
        } else if (j < 48) {
          f = bb ^ c ^ d;
          g = (3 * j + 5) % 16;
        } else {
          f = c ^ (bb | ~d);
          g = (7 * j) % 16;
        }
        var decalage = decalagesMd5[(j >> 4) * 4 + (j % 4)];
        var somme = (a + f + constantesMd5[j] + mots[b * 16 + g]) >>> 0;
        a = d;
        d = c;
        c = bb;
        bb = (bb + ((somme << decalage) | (somme >>> (32 - decalage)))) >>> 0;
      }
      h0 = (h0 + a) >>> 0;
      h1 = (h1 + bb) >>> 0;
      h2 = (h2 + c) >>> 0;
      h3 = (h3 + d) >>> 0;
    }
    var empreinte = new Uint8Array(16);
    [h0, h1, h2, h3].forEach(function (aMot, aIndice) {
      for (var o = 0; o < 4; o++) empreinte[aIndice * 4 + o] = (aMot >>> (8 * o)) & 255;
    });
    return empreinte;
  }

  // AES-128: the substitution tables built from the field's inverses.
  var sbox = new Uint8Array(256);
  var sboxInverse = new Uint8Array(256);
  (function () {
    var p = 1,
      q = 1;
    function Rotation(aOctet, aDecalage) {
      return ((aOctet << aDecalage) | (aOctet >> (8 - aDecalage))) & 255;
    }
    do {
      p = (p ^ ((p << 1) & 255) ^ (p & 0x80 ? 0x1b : 0)) & 255;
      q ^= q << 1;
      q ^= q << 2;
      q ^= q << 4;
      q &= 255;
      if (q & 0x80) q ^= 0x09;
      var x = q ^ Rotation(q, 1) ^ Rotation(q, 2) ^ Rotation(q, 3) ^ Rotation(q, 4);
      sbox[p] = (x ^ 0x63) & 255;
    } while (p !== 1);
    sbox[0] = 0x63;
    for (var i = 0; i < 256; i++) sboxInverse[sbox[i]] = i;
  })();
  function Fois2(aOctet) {
    return ((aOctet << 1) ^ (aOctet & 0x80 ? 0x1b : 0)) & 255;
  }
  function Multiplier(aOctet, aFacteur) {
    var produit = 0;
    while (aFacteur) {
      if (aFacteur & 1) produit ^= aOctet;
      aOctet = Fois2(aOctet);
      aFacteur >>= 1;
    }
    return produit;
  }
  function ClesDeTours(aCle) {
    var cles = new Uint8Array(176);
    cles.set(aCle, 0);
    var rcon = 1;
    for (var i = 16; i < 176; i += 4) {
      var t = [cles[i - 4], cles[i - 3], cles[i - 2], cles[i - 1]];
      if (i % 16 === 0) {
        t = [sbox[t[1]] ^ rcon, sbox[t[2]], sbox[t[3]], sbox[t[0]]];
        rcon = Fois2(rcon);
      }
      for (var j = 0; j < 4; j++) cles[i + j] = cles[i - 16 + j] ^ t[j];
    }
    return cles;
  }
  function AjouterCle(aEtat, aCles, aTour) {
    for (var i = 0; i < 16; i++) aEtat[i] ^= aCles[aTour * 16 + i];
  }
  function DecalerLignes(aEtat, aSens) {
    var copie = aEtat.slice();
    for (var c = 0; c < 4; c++)
      for (var r = 0; r < 4; r++) aEtat[r + 4 * c] = copie[r + 4 * ((c + aSens * r + 8) % 4)];
  }
  function MelangerColonnes(aEtat, aFacteurs) {
    for (var c = 0; c < 4; c++) {
      var a = [aEtat[4 * c], aEtat[4 * c + 1], aEtat[4 * c + 2], aEtat[4 * c + 3]];
      for (var r = 0; r < 4; r++)
        aEtat[4 * c + r] =
          Multiplier(a[r], aFacteurs[0]) ^
          Multiplier(a[(r + 1) % 4], aFacteurs[1]) ^
          Multiplier(a[(r + 2) % 4], aFacteurs[2]) ^
          Multiplier(a[(r + 3) % 4], aFacteurs[3]);
    }
  }
  function ChiffrerBloc(aBloc, aCles) {
    var etat = aBloc.slice();
    AjouterCle(etat, aCles, 0);
    for (var tour = 1; tour <= 10; tour++) {
      for (var i = 0; i < 16; i++) etat[i] = sbox[etat[i]];
      DecalerLignes(etat, 1);
      if (tour < 10) MelangerColonnes(etat, [2, 3, 1, 1]);
      AjouterCle(etat, aCles, tour);
    }
    return etat;
  }
  function DechiffrerBloc(aBloc, aCles) {
    var etat = aBloc.slice();
    AjouterCle(etat, aCles, 10);
    for (var tour = 9; tour >= 0; tour--) {
      DecalerLignes(etat, -1);
      for (var i = 0; i < 16; i++) etat[i] = sboxInverse[etat[i]];
      AjouterCle(etat, aCles, tour);
      if (tour > 0) MelangerColonnes(etat, [14, 11, 13, 9]);
    }
    return etat;
  }
  // CBC with PKCS#7 padding: one to sixteen bytes always added.
  function AesCbc(aOctets, aCle, aVecteur, aChiffrer) {
    var cles = ClesDeTours(aCle);
    var precedent = aVecteur.slice();
    var sortie;
    if (aChiffrer) {
      var ajout = 16 - (aOctets.length % 16);
      var clair = new Uint8Array(aOctets.length + ajout);
      clair.set(aOctets, 0);
      clair.fill(ajout, aOctets.length);
      sortie = new Uint8Array(clair.length);
      for (var i = 0; i < clair.length; i += 16) {
        var bloc = clair.slice(i, i + 16);
        for (var j = 0; j < 16; j++) bloc[j] ^= precedent[j];
        precedent = ChiffrerBloc(bloc, cles);
        sortie.set(precedent, i);
      }
      return sortie;
    }
    if (aOctets.length === 0 || aOctets.length % 16 !== 0) throw new Error("Erreur AES");
    sortie = new Uint8Array(aOctets.length);
    for (var d = 0; d < aOctets.length; d += 16) {
      var chiffre = aOctets.slice(d, d + 16);
      var dechiffre = DechiffrerBloc(chiffre, cles);
      for (var n = 0; n < 16; n++) dechiffre[n] ^= precedent[n];
      sortie.set(dechiffre, d);
      precedent = chiffre;
    }
    var retrait = sortie[sortie.length - 1];
    if (retrait < 1 || retrait > 16) throw new Error("Erreur AES");
    for (var r = sortie.length - retrait; r < sortie.length; r++)
      if (sortie[r] !== retrait) throw new Error("Erreur AES");
    return sortie.slice(0, sortie.length - retrait);
  }

  // Raw deflate and inflate by the browser's streams.
  function Transformer(aOctets, aFlux) {
    var flux = new Blob([aOctets]).stream().pipeThrough(aFlux);
    return new Response(flux).arrayBuffer().then(function (aTampon) {
      return new Uint8Array(aTampon);
    });
  }
  function Deflate(aOctets) {
    return Transformer(aOctets, new CompressionStream("deflate-raw"));
  }
  function Inflate(aOctets) {
    return Transformer(aOctets, new DecompressionStream("deflate-raw"));
  }

  function CleAes(aCle) {
    return Md5(Utf8(aCle));
  }
  function VecteurAes(aVecteur) {
    return aVecteur === "" ? new Uint8Array(16) : Md5(Utf8(aVecteur));
  }

  // The check value of the plain text and the key, then the ciphertext, in hexadecimal. With
  // compression the browser deflates the hexadecimal text of the bytes.
  function Chiffrer(aTexte, aCle, aVecteur, aCompression) {
    var controle = Hexa(Md5(Utf8(aTexte + aCle)));
    var clair = aCompression ? Deflate(Utf8(Hexa(Utf8(aTexte)))) : Promise.resolve(Utf8(aTexte));
    return clair.then(function (aOctets) {
      return controle + Hexa(AesCbc(aOctets, CleAes(aCle), VecteurAes(aVecteur), true));
    });
  }
  // What the server sends: with compression, its bytes deflated. A wrong check value fails.
  function Dechiffrer(aChiffre, aCle, aVecteur, aCompression) {
    return Promise.resolve()
      .then(function () {
        if (aChiffre.length < 33 || (aChiffre.length - 32) % 32 !== 0)
          throw new Error("Donnée chiffrée incorrecte");
        var clair = AesCbc(DepuisHexa(aChiffre.substr(32)), CleAes(aCle), VecteurAes(aVecteur), false);
        return aCompression ? Inflate(clair) : clair;
      })
      .then(function (aOctets) {
        var texte = DepuisUtf8(aOctets);
        if (Hexa(Md5(Utf8(texte + aCle))) !== aChiffre.substr(0, 32).toUpperCase())
          throw new Error("Donnée chiffrée incorrecte");
        return texte;
      });
  }

  var alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  function TexteAleatoire(aLongueur) {
    var tirage = new Uint8Array(aLongueur);
    crypto.getRandomValues(tirage);
    var texte = "";
    for (var i = 0; i < aLongueur; i++) texte += alphabet.charAt(tirage[i] % alphabet.length);
    return texte;
  }

  function Base64(aOctets) {
    var binaire = "";
    for (var i = 0; i < aOctets.length; i++) binaire += String.fromCharCode(aOctets[i]);
    return btoa(binaire);
  }
  // RSA PKCS#1 v1.5 (type 2) under the page's public key; base64 in lines of 64 characters.
  function ChiffrerRsa(aTexte, aModuleHexa, aExposantHexa) {
    var module = BigInt("0x" + aModuleHexa);
    var exposant = BigInt("0x" + aExposantHexa);
    var taille = Math.ceil(aModuleHexa.replace(/^0+/, "").length / 2);
    var message = Utf8(aTexte);
    if (message.length > taille - 11) throw new Error("Donnée à chiffrer trop grande.");
    var bloc = new Uint8Array(taille);
    bloc[1] = 2;
    var bourrage = bloc.subarray(2, taille - message.length - 1);
    crypto.getRandomValues(bourrage);
    for (var i = 0; i < bourrage.length; i++)
      while (bourrage[i] === 0) bourrage[i] = crypto.getRandomValues(new Uint8Array(1))[0];
    bloc.set(message, taille - message.length);
    var base = BigInt("0x" + Hexa(bloc));
    var resultat = BigInt(1);
    var zero = BigInt(0);
    var un = BigInt(1);
    base %= module;
    while (exposant > zero) {
      if ((exposant & un) === un) resultat = (resultat * base) % module;
      exposant >>= un;
      base = (base * base) % module;
    }
    var hexa = resultat.toString(16);
    while (hexa.length < taille * 2) hexa = "0" + hexa;
    var texte = Base64(DepuisHexa(hexa));
    var lignes = [];
    for (var l = 0; l < texte.length; l += 64) lignes.push(texte.substr(l, 64));
    return lignes.join("\r\n");
  }

  return {
    Utf8: Utf8,
    Hexa: Hexa,
    DepuisHexa: DepuisHexa,
    Md5: Md5,
    AesCbc: AesCbc,
    ChiffrerBloc: function (aBloc, aCle) {
      return ChiffrerBloc(aBloc, ClesDeTours(aCle));
    },
    DechiffrerBloc: function (aBloc, aCle) {
      return DechiffrerBloc(aBloc, ClesDeTours(aCle));
    },
    Chiffrer: Chiffrer,
    Dechiffrer: Dechiffrer,
    TexteAleatoire: TexteAleatoire,
    ChiffrerRsa: ChiffrerRsa,
    Concatener: Concatener
  };
})();

// A refusal of the dialogue: its error code, title and message.
function TErreurDialogue(aCode, aTitre, aMessage) {
  this.code = aCode;
  this.titre = aTitre || "";
  this.message = aMessage || "";
}

// The dialogue of one page: order number 1 for the first call, then two more for each reply;
// the payloads enciphered (and compressed) unless the page says otherwise.
function ObjetMessage(aParametres) {
  this.session = aParametres.h;
  this.compteur = 1;
  this.cle = "";
  this.vecteur = "";
  this.avecAes = String(aParametres.sCrA) !== "1";
  this.avecCompression = this.avecAes && String(aParametres.sCoA) !== "1";
  this.journal = [];
  // The end of the last call asked: the next one leaves once it is over.
  this.precedent = Promise.resolve();
}

// A call that waits for the data server asks again every 200 ms for half a minute: a busy data
// server may take seconds to answer an entry.
ObjetMessage.prototype.MaxRepetitions = 150;

// One call; its reply data as the handler wrote them. AVecteurSuivant is the vector that the
// server uses from this call's reply on (the first call delivers it). A call leaves only once
// the one before it has its reply: its order number is the one that reply gave, and the server
// refuses a second call sent with the same number. AIdSaisie names the files a write takes along,
// sent before it under that identifier.
ObjetMessage.prototype.Appeler = function (aNom, aDonnees, aVecteurSuivant, aIdSaisie) {
  var moi = this;
  var appel = this.precedent.then(function () {
    return moi.Envoyer(aNom, aDonnees, aVecteurSuivant, 0, aIdSaisie);
  });
  var rien = function () {};
  this.precedent = appel.then(rien, rien);
  return appel;
};

ObjetMessage.prototype.Envoyer = function (aNom, aDonnees, aVecteurSuivant, aRepetition, aIdSaisie) {
  var moi = this;
  var ordre = this.compteur;
  var cle = this.cle;
  var vecteur = this.vecteur;
  var donnees = JSON.stringify(aDonnees || {});
  var numeroOrdre;
  return GChiffrement.Chiffrer(String(ordre), cle, vecteur, false)
    .then(function (aOrdre) {
      numeroOrdre = aOrdre;
      return moi.avecAes
        ? GChiffrement.Chiffrer(donnees, cle, vecteur, moi.avecCompression)
        : JSON.parse(donnees);
    })
    .then(function (aDonneesSec) {
      if (aVecteurSuivant !== undefined) moi.vecteur = aVecteurSuivant;
      var signature = (aDonnees && aDonnees._Signature_) || {};
      moi.journal.push({ nom: aNom, ordre: ordre, membre: signature.membre, onglet: signature.onglet });
      return fetch("appelfonction/" + moi.session + "/" + numeroOrdre, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(Object.assign({
          nom: aNom,
          session: moi.session,
          numeroOrdre: numeroOrdre,
          donneesSec: aDonneesSec
        }, aIdSaisie ? { idSaisie: aIdSaisie } : {}))
      }).catch(function () {
        // No answer at all (the server stopped, the network cut): the browser's own words are
        // not for the user.
        throw new TErreurDialogue(-1, "Le serveur ne répond pas", "");
      });
    })
    .then(function (aReponse) {
      return aReponse.text().then(function (aTexte) {
        var racine;
        try {
          racine = JSON.parse(aTexte);
        } catch (e) {
          throw new TErreurDialogue(-1, "Réponse illisible (" + aReponse.status + ")", aTexte.substr(0, 200));
        }
        return racine;
      });
    })
    .then(function (aRacine) {
      if (aRacine.Erreur && aRacine.numeroOrdre === undefined) {
        var erreur = aRacine.Erreur;
        throw new TErreurDialogue(erreur.G, erreur.Titre, erreur.Message);
      }
      return GChiffrement.Dechiffrer(String(aRacine.numeroOrdre), moi.cle, moi.vecteur, false).then(
        function (aOrdreRecu) {
          if (parseInt(aOrdreRecu, 10) !== ordre + 1)
            throw new TErreurDialogue(-1, "Numéro d'ordre incorrect", aOrdreRecu);
          moi.compteur = ordre + 2;
          var sec = aRacine.donneesSec;
          if (typeof sec !== "string") return sec || {};
          if (sec === "") return {};
          return GChiffrement.Dechiffrer(sec, moi.cle, moi.vecteur, moi.avecCompression).then(JSON.parse);
        }
      );
    })
    .then(function (aReponse) {
      // A call that waits for the data server is sent again with its waiting signature.
      if (aReponse && aReponse._SignatureAttente_) {
        var repetition = (aRepetition || 0) + 1;
        if (repetition > moi.MaxRepetitions)
          throw new TErreurDialogue(-1, "Le serveur ne répond pas", aNom);
        var suite = Object.assign({}, aDonnees || {});
        suite._SignatureAttente_ = aReponse._SignatureAttente_;
        return new Promise(function (aResoudre) {
          setTimeout(aResoudre, 200);
        }).then(function () {
          return moi.Envoyer(aNom, suite, undefined, repetition, aIdSaisie);
        });
      }
      return aReponse;
    });
};
