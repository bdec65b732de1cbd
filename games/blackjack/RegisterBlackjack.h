#pragma once

// Gives the casino the blackjack table's room, its on-line adapter, and the true count and the
// Actions menu's moves the shell asks of a table in play.
void RegisterBlackjack();
