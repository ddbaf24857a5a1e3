SET NAMES utf8mb4;
# Vellumark 1.36
#
# Collection: Coins & "Tokens"
#


#
# Table structure for table 'vm_coins'
#

DROP TABLE IF EXISTS vm_coins;

CREATE TABLE vm_coins (
  CS_ID int(11) unsigned NOT NULL auto_increment,
  CS_HERD_TYPE longtext,
  CS_DIAMETER double NOT NULL default '0',
  CS_THICKNESS double NOT NULL default '0',
  CS_REVERS_ROTATION double NOT NULL default '0',
  CS_WEIGHT double NOT NULL default '0',
  CS_COINTYPE int(4) unsigned default '0',
  CS_NOMINAL double NOT NULL default '0',
  CS_IS_REGIONAL int(2) unsigned default '0',
  CS_REGION longtext,
  CS_MINT longtext,
  CS_MATERIAL longtext,
  CS_IN_USE int(2) unsigned default '0',
  CS_INDEX int(11) unsigned NOT NULL default '0',
  CS_EXTERNALID longtext,
  CS_COUNTRY longtext,
  CS_CURRENCY longtext,
  CS_QUALITY longtext,
  CS_DONATOR longtext,
  CS_STORAGE longtext,
  CS_CREATED bigint(20) NOT NULL default '0',
  CS_INCOME bigint(20) NOT NULL default '0',
  CS_DUPS int(11) unsigned NOT NULL default '0',
  CS_IS_PRICE int(2) unsigned default '0',
  CS_PRICE double NOT NULL default '0',
  CS_IS_REAL_PRICE int(2) unsigned default '0',
  CS_REAL_PRICE double NOT NULL default '0',
  CS_IS_YEAR int(2) unsigned default '0',
  CS_YEAR int(11) NOT NULL default '0',
  CS_COMMENTS longtext,
  CS_CUSTOM_FIELD1 longtext,
  CS_CUSTOM_FIELD2 longtext,
  CS_CUSTOM_FIELD3 longtext,
  CS_CUSTOM_FIELD4 longtext,
  CS_CUSTOM_FIELD5 longtext,
  CS_TITLE longtext,
  PRIMARY KEY  (CS_ID),
  UNIQUE KEY CS_ID (CS_ID)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4;


#
# Dumping data for table 'vm_coins'
#

INSERT INTO vm_coins (CS_HERD_TYPE,CS_DIAMETER,CS_THICKNESS,CS_REVERS_ROTATION,CS_WEIGHT,CS_COINTYPE,CS_NOMINAL,CS_IS_REGIONAL,CS_REGION,CS_MINT,CS_MATERIAL,CS_IN_USE,CS_INDEX,CS_EXTERNALID,CS_COUNTRY,CS_CURRENCY,CS_QUALITY,CS_DONATOR,CS_STORAGE,CS_CREATED,CS_INCOME,CS_DUPS,CS_IS_PRICE,CS_PRICE,CS_IS_REAL_PRICE,CS_REAL_PRICE,CS_IS_YEAR,CS_YEAR,CS_COMMENTS,CS_CUSTOM_FIELD1,CS_CUSTOM_FIELD2,CS_CUSTOM_FIELD3,CS_CUSTOM_FIELD4,CS_CUSTOM_FIELD5,CS_TITLE) VALUES("Reeded",25.500000,1.750000,180.000000,12.500000,2,"0.5",1,"Catalonia","Madrid","Silver",0,42,"KM-12a","España","Peseta","Very Fine","Ann & Bob <uncle>","Album 2; page \"7\"",1000000000,999990000,3,1,2.500000,1,12.750000,1,1898,"First line, ä ö ü\r\nSecond line with \\ and <b>","Custom 1 ✓","Custom 2 ✓","Custom 3 ✓","Custom 4 ✓","Custom 5 ✓","Jubilee Crown");
INSERT INTO vm_coins (CS_HERD_TYPE,CS_DIAMETER,CS_THICKNESS,CS_REVERS_ROTATION,CS_WEIGHT,CS_COINTYPE,CS_NOMINAL,CS_IS_REGIONAL,CS_REGION,CS_MINT,CS_MATERIAL,CS_IN_USE,CS_INDEX,CS_EXTERNALID,CS_COUNTRY,CS_CURRENCY,CS_QUALITY,CS_DONATOR,CS_STORAGE,CS_CREATED,CS_INCOME,CS_DUPS,CS_IS_PRICE,CS_PRICE,CS_IS_REAL_PRICE,CS_REAL_PRICE,CS_IS_YEAR,CS_YEAR,CS_COMMENTS,CS_CUSTOM_FIELD1,CS_CUSTOM_FIELD2,CS_CUSTOM_FIELD3,CS_CUSTOM_FIELD4,CS_CUSTOM_FIELD5,CS_TITLE) VALUES(NULL,0.000000,0.000000,0.000000,0.000000,0,"0",0,NULL,NULL,NULL,1,43,NULL,"N/A","N/A","N/A",NULL,NULL,1000000500,1000000500,0,0,0.000000,0,0.000000,0,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
