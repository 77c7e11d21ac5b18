object MFicheIdentificationENT: TQSTraductionEditeur
  Titre = 'Identification des utilisateurs CAS'
  TexteRiche = 
    '<p><b>Comment CALVANE.ruz reconna'#238't un utilisateur qui arrive du serveur CAS.</b></p>' +
    '<p><b>Identifiant commun</b> : l'#39'identifiant utilisateur CAS (Subject), ou la valeur de l'#39'attribut CAS que vous nommez ; il doit '#234'tre celui qui est renseign'#233' dans CALVANE.</p>' +
    '<p><b>Premi'#232're connexion</b> : tant que l'#39'identifiant CAS d'#39'un utilisateur n'#39'est pas connu de CALVANE, l'#39'utilisateur est recherch'#233' avec son identit'#233' (nom, pr'#233'nom, date de naissance, code postal et profil, lus dans les attributs CAS indiqu'#233's), avec son identifiant CALVANE transmis dans un attribut CAS, ou en passant par la page de connexion des Espaces CALVANE.ruz ; l'#39'acc'#232's peut aussi lui '#234'tre refus'#233'.</p>' +
    '<p><b>Profils</b> : pour chaque profil d'#39'utilisateur, les valeurs de l'#39'attribut de profil qui le d'#233'signent, s'#233'par'#233'es par des '#171' ; '#187'.</p>' +
    '<p>Ces param'#232'tres doivent vous '#234'tre communiqu'#233's par l'#39'administrateur du serveur CAS de votre ENT.</p>'
  LargeurEditeur = 520
  HauteurEditeur = 260
end
