// The result codes of the servers. A notice shows a code's name when the string table has no text for it.
#pragma once

#include "engine/base/enum.h"

// Gives names to the numeric results that replies carry, in bands: HTTP statuses from 200 to 500,
// server state from 1001, users from 1101, items from 1201, the wallet from 1901 and the
// connection from 10000. ProtocolBase::FailCode() casts a raw integer to this type and singles out
// Wallet_Coin_Needed (1901) and Wallet_Ruby_Needed (1904), so the values have to match what the
// servers send. Max is one past the last code, not a count, and moves when a code is added after
// Connect_NotExist_User.
NAMED_ENUM(E_ErrorCode, Ok = 200, Http_Invalid_Parameter = 400, Http_UnAuthorized = 401, Http_NotEnough_Permitted = 403,
           Http_NotFound_Protocol = 404, Http_Server_Error = 500, Server_No_DB_Data = 1001, Server_No_Cache_Data = 1002,
           Server_Invalid_Cache_Data = 1003, Server_In_Checking = 1010, Server_Need_Client_Update = 1011,
           Server_Need_Data_Update = 1012, Server_Invalid_Service = 1013, User_Unknown = 1101,
           User_Invalid_Account_Type = 1102, User_Invalid_Game_Token = 1103, User_Invalid_UserId_InToken = 1104,
           User_Auth_Failure = 1105, User_In_Penalty = 1106, User_Duplicated_UDID = 1107,
           User_Social_Login_Failure = 1108, User_Already_Exist = 1109, User_No_Character = 1110, User_Replaced = 1111,
           User_Quited = 1112, User_Forbidden_Words = 1113, User_Device_Not_Exist = 1114, User_No_Profile = 1115,
           User_CharLevelUp_NotEnoughExp = 1116, User_CharLevelUp_NotEnoughCoin = 1117,
           User_CharLevelUp_AlreadyMaxLevel = 1118, User_Invalid_Level = 1150, Item_Invalid_Type = 1201,
           Item_Invalid_Collection = 1202, Item_Invalid_Storage = 1203, Item_Invalid_Charater = 1204,
           Item_Invalid_Profile = 1205, Item_Max_Level_Reached = 1251, Item_Already_Served = 1252,
           Itme_Not_Enough_Count = 1253, Wallet_Coin_Needed = 1901, Wallet_Ticket_Needed = 1902,
           Wallet_Invalid_Amount = 1903, Wallet_Ruby_Needed = 1904, Wallet_Invalid_Product = 1905,
           Wallet_IAP_Failed = 1906, Connect_ServerChecking = 10000, Connect_Invalid_Token = 10001,
           Connect_NotExist_User = 10002, Max = 10003);
